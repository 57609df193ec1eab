#pragma once
#include <SDL.h>

// blend.cpp's loop eight pixels a step, compiled for AVX2 on its own (blend_wide.cpp) and run
// only where the processor has it.
namespace platform {

// Blends the first pixels of the row as blend_rows does; returns how many (0 without AVX2).
int blend_wide(SDL_BlendMode mode, const Uint32* s, Uint32* d, int w, const SDL_Color& m);

}  // namespace platform
