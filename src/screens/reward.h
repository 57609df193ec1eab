#pragma once
#include <array>

#include "games/mancala/palette.h"
#include "platform/handles.h"

// The Wizard's reward: a kaleidoscope of rainbow balls stamped by pairs of mirror-image turtles
// walking out from the centre of a square canvas.

struct turtle_type {
    float x = 0;  // pixels from the canvas's left edge
    float y = 0;  // pixels from its top edge
    float h = 0;  // heading in degrees: 0 right, 90 down
};

constexpr int reward_canvas_size = 768;
constexpr int reward_margin = 25;
constexpr int reward_step_ms = 100;
constexpr int reward_hold_ms = 4000;
constexpr int reward_max_steps = 1000;
constexpr int reward_turtle_slots = 25;

// Lives for the whole run: made on the first showing and kept, so a replay continues the pattern
// that was on screen when the reward was last left.
struct reward_state {
    std::array<turtle_type, reward_turtle_slots> turtles{};  // slots 1..2n in use
    int turtle_pairs = 0;
    platform::Pixmap reward_canvas;  // the pattern so far, 768 × 768
    platform::Image reward_title_image;
    platform::Image ball_image;
    int reward_time = 0;      // milliseconds of the last step
    int reward_interval = 0;  // 100 while growing, 4000 while a finished pattern is held
    int reward_steps = 0;
    std::array<palette_color, 23> rainbow_palette{};
};

extern reward_state reward;

// One pass of the "mancala_magic" screen.
void reward_screen();

// The steps of a pass, called on their own by the tests.
void load_reward();
void new_pattern();
// Puts the n pairs at the centre, pair 1 heading h and each next pair 360 / n degrees on.
void place_turtles(int pairs, float heading);
void turtle_step();
void draw_reward();
