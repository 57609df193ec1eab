#pragma once
#include <SDL.h>

// blend.cpp's loop eight pixels a step, compiled for AVX2 on its own (blend_wide.cpp) and run
// only where the processor has it.
namespace platform {

// The blends the loops know: SDL's generic blit (tinted or faded blending, adding, multiplying)
// and its blit for plain see-through pixels, which rounds otherwise.
enum class blend_way { blend, plain_blend, add, multiply };

// Blends the first pixels of the row as blend_rows does; returns how many (0 without AVX2).
int blend_wide(blend_way way, const Uint32* s, Uint32* d, int w, const SDL_Color& m);

}  // namespace platform
