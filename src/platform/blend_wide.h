#pragma once
#include <SDL.h>

// blend.cpp's loops eight pixels a step, compiled for AVX2 on their own (blend_wide.cpp) and run
// only where the processor has it.
namespace platform {

// The blends the loops know: SDL's generic blit (tinted or faded blending, adding, multiplying)
// and its blit for plain see-through pixels, which rounds otherwise.
enum class blend_way { blend, plain_blend, add, multiply };

// Blends the w × h pixels as blend_rows does (pitches in bytes); false, with nothing drawn,
// without AVX2.
bool blend_wide(blend_way way, const Uint32* s, int s_pitch, Uint32* d, int d_pitch, int w, int h,
                const SDL_Color& m);

}  // namespace platform
