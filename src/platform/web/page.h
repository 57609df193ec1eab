#pragma once
#include <SDL.h>

#include <string>

#include "platform/display/display.h"

// The browser's few differences from the desktop, built into the browser's game only. The game
// runs in a page: one thread that must return to the browser between events, a canvas instead of
// a window, no display modes (the page itself goes full screen on W), the page's own box for
// messages. The shared platform code calls these where the desktop asks SDL's window system.
namespace platform::web {

// Blocks until SDL has an event, as SDL_WaitEvent does, with the page idle meanwhile: the game's
// stack is put aside until a timer tick or the player's input arrives. Also turns the page being
// hidden (another tab, the browser closing or reloading it) into SDL's word for an application
// going to the background, on which the game saves.
bool wait_event(SDL_Event& e);

// The composed frame (1024 × 768, ARGB) onto the canvas, only where it changed since it was last
// shown.
void show_frame(const SDL_Surface* frame);

// The canvas as the page shows it, in device pixels.
display_mode canvas_shown();

// The page's own box for the text (the game has stopped or is about to).
void show_message(const std::string& title, const std::string& text);

// Tells the page the game is ending with this status (0 when the player quit), once everything
// is saved and before the platform stops.
void game_ended(int status);

}  // namespace platform::web
