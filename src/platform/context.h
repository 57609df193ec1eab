#pragma once
#include <SDL.h>

#include <string>

#include "platform/display/display.h"
#include "platform/display/window_fit.h"
#include "platform/drawing/draw.h"
#include "platform/system/system.h"

// The SDL state the platform's files share, and the steps each file contributes to starting and
// stopping the platform. Not for the game: nothing outside src/platform/ includes this.
namespace platform {

constexpr int back_buffer_width = 1024;
constexpr int back_buffer_height = 768;

struct draw_command;

// How a picture's alpha channel looks, so drawing can pick the cheapest way that gives the result.
enum class alpha_kind { opaque, binary, partial };

enum class screen_kind { window, mode, desktop };

// Lives from start_platform to stop_platform; a fresh instance after stop.
struct context_type {
    bool started = false;
    run_mode mode = run_mode::player;
    // Counts starts, so fonts opened by an earlier start know they must be opened again.
    long generation = 0;
    SDL_Window* window = nullptr;
    // The compositor's frame, 1024 × 768 ARGB8888, kept between presents: everything is drawn
    // into it (drawing/frame.h) and the window is shown it (display/show.h).
    SDL_Surface* frame_pixels = nullptr;
    bool shortcuts_allowed = true;  // drawing may take the shortcuts that give the same pixels
    // What is on screen; in the player mode current_display reads the system instead.
    display_mode opened{back_buffer_width, back_buffer_height, 32, 0};
    screen_kind kind = screen_kind::window;
    // The size the game asked for, which it draws in whatever the screen shows.
    int logical_width = back_buffer_width, logical_height = back_buffer_height;
    // The window manager's frame as last seen (none while full screen).
    frame_sizes frame;
    bool window_shown = false;
    long frames = 0;        // presented by the game
    long shown_frames = 0;  // of those, the ones put on the display
    int pointer_x = 0, pointer_y = 0;
    bool close_requested = false;
    // Simulation: false while a driver runs passes nobody looks at (see sim_set_drawing).
    bool drawing = true;
};

// Reset at every start.
struct draw_state_type {
    int blend = blend_mask;
    float alpha = 1;
    rgb_color color{};
    float scale_x = 1, scale_y = 1;
    rgb_color clear_color{0, 0, 0};
};

// system.cpp
extern context_type context;

// draw.cpp
extern draw_state_type draw_state;
// Whether a picture of this kind needs its thresholded copy in the current blend mode.
bool wants_thresholded(alpha_kind kind);
// Sets the command's blend mode, alpha and tint from the drawing state; `kind` describes the
// pixels actually drawn.
void set_copy_look(draw_command& c, alpha_kind kind);

// display.cpp
// Window coordinates (as in SDL mouse events) to 1024 × 768, through the letterbox, clamped.
void window_to_back_buffer(int wx, int wy, int& x, int& y);

// events.cpp
void start_events();
void stop_events();

// display_loss.cpp
// Puts the game's handling of a lost display in place of the window system's (after SDL's video
// is up: it is SDL's copy of Xlib that counts).
void watch_for_display_loss();

// wait.cpp (web/wait.cpp in the browser)
// Blocks until SDL has an event for it (true), or for timeout_ms at most (-1: no limit); false when
// none came, or on SDL's error.
bool wait_for_event(SDL_Event& e, int timeout_ms);
// Whether the frame timer's ticks must come as events SDL's timer posts. Otherwise waiting keeps
// the beat itself, and no thread but the main one ever calls into the window system.
bool ticks_come_as_events();

// clock.cpp
void start_clock();

// audio.cpp
// The device opened (or not): "" when it opened, else why not.
std::string start_audio();
void stop_audio();

// font.cpp
void clear_text_cache();

}  // namespace platform
