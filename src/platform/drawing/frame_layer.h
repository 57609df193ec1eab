#pragma once
#include <SDL.h>

#include <span>
#include <vector>

#include "platform/drawing/frame.h"

// The bottom of a frame that stays the same frame after frame (a backdrop, a board, the pieces
// at rest), drawn once into a surface of its own: a redraw starts from a copy of it and draws
// only the commands above it, as drawing pays for every pixel it blends.
namespace platform {

// How many of the list's first commands the layer holds; 0 when it holds none of them.
size_t layer_prefix(const std::vector<draw_command>& list);
// Makes the layer hold the first `count` commands of the list (a frame that starts by covering it all).
void build_layer(const std::vector<draw_command>& list, size_t count);
// Copies the layer into the frame, inside `area` when given.
void draw_layer(const SDL_Rect* area);
// Forgets the layer (the platform starts or stops).
void drop_layer();

}  // namespace platform
