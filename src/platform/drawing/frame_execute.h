#pragma once
#include <SDL.h>

#include <span>

#include "platform/drawing/frame.h"

// Composing: recorded commands carried out on the CPU into an ARGB8888 surface (the frame, the
// frame's layer or a pixmap), by the compositor's own loops (blend.h) where they are faster than
// SDL's blit and by SDL's blit where they are not, always with the pixels of SDL's blit.
namespace platform {

// The frame's pixels the command may touch (never less).
SDL_Rect command_bounds(const draw_command& c);
// Draws the command into `target`, inside `clip` when given: the pixels inside are those that
// drawing it whole gives there.
void execute_command(const draw_command& c, SDL_Surface* target, const SDL_Rect* clip);
// Draws the list in order into `target`, inside `area` when given. What later commands cover
// with pixels of their own (occluders) is not drawn.
void execute_commands(std::span<const draw_command> list, SDL_Surface* target, const SDL_Rect* area);
// The same inside each of the areas in turn, the list worked out once; `first`, when given, draws
// what lies under the list inside each area just before it (areas may overlap: each is drawn whole).
void execute_commands_in(std::span<const draw_command> list, SDL_Surface* target, std::span<const SDL_Rect> areas,
                         void (*first)(const SDL_Rect*) = nullptr);

}  // namespace platform
