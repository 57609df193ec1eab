#pragma once
#include <SDL.h>

#include <span>

#include "platform/drawing/frame.h"

// Carrying out recorded commands on the renderer.
namespace platform {

// The back-buffer pixels the command may touch (never less).
SDL_Rect command_bounds(const draw_command& c);
// Whether drawing the command clipped to a rectangle changes exactly the pixels inside it that
// drawing it whole would. The software renderer scales, mirrors and slants lines from the
// clipped shape, so those must be drawn whole.
bool clips_exactly(const draw_command& c);
// Draws the command into the current render target, inside `clip` when given (the renderer's
// clip rectangle is then already set to it).
void execute_command(const draw_command& c, const SDL_Rect* clip);
// Draws the list in order into the back buffer, inside `area` when given (the renderer's clip
// rectangle is then already set to it). What later commands cover with pixels of their own (occluders) is
// not drawn.
void execute_commands(std::span<const draw_command> list, const SDL_Rect* area);

}  // namespace platform
