#pragma once
#include <string>

// The game headless for benchmarks: the platform in simulation (the software renderer unless
// SDL_VIDEODRIVER=offscreen asks for OpenGL), the generated content, sound and music off, and a
// player (Quarm) with an empty save folder of its own.

// Starts the platform once per run and gives every module its start-up state, the shared
// pictures and the content tables; the player's icon is in its corner.
void fresh_game();
// The content pack, with a trailing slash.
std::string content_dir();
// Moves the pointer (one pass then takes the motion instead of a timer tick).
void move_pointer(int x, int y);
