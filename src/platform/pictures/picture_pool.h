#pragma once
#include <SDL.h>

// Big picture buffers kept for the next picture of the same size instead of going back to the
// system: a scene change then neither allocates nor clears its several megabytes again.
namespace platform {

// An ARGB8888 surface of w × h whose pixels are to be overwritten whole: a kept one when there
// is one, else a new one. Null on failure.
SDL_Surface* take_surface(int w, int h);
// Takes the surface back: kept when it is big enough to be worth it, else freed.
void give_surface(SDL_Surface* s);
// Frees everything kept (the platform stops).
void empty_picture_pools();

}  // namespace platform
