#pragma once
#include <SDL.h>

// blend.cpp's loops eight pixels a step, built for AVX2 function by function (blend_wide.cpp)
// and run only where the processor has it.
namespace platform {

// The blends the loops know: SDL's generic blit (tinted or faded blending, adding, multiplying)
// and its blit for plain see-through pixels, which rounds otherwise.
enum class blend_way { blend, plain_blend, add, multiply };

// Blends the w × h pixels as blend_rows does (pitches in bytes); false, with nothing drawn,
// without AVX2.
bool blend_wide(blend_way way, const Uint32* s, int s_pitch, Uint32* d, int d_pitch, int w, int h, const SDL_Color& m);

// An opaque picture's w × h pixels faded by `alpha` over a destination all `under`, as
// blend_rows would draw them faded there; false, with nothing drawn, without AVX2.
bool fade_over_wide(const Uint32* s, int s_pitch, Uint32* d, int d_pitch, int w, int h, Uint8 alpha, Uint32 under);

// Whether the loops above, and the frame's scaling's (display/scale.h), may run where the
// processor has AVX2; the tests switch them off (testing/hooks.h) so that the narrower loops are
// tested on any machine.
extern bool wide_blends_allowed;

}  // namespace platform
