#pragma once
#include <cstdint>
#include <vector>

// Holds the platform's own blend loops (blend.h) to SDL's blit, so that a change in SDL or in
// the compiler that would change a pixel is caught. Part of the tests' own library (hooks.h).
namespace platform {

enum class blend_kind { blend, add, multiply };

struct blend_mismatch {
    long count = 0;  // pixels that differ
    // The first that differs: source and destination pixels, and both results.
    uint32_t src = 0, dst = 0, sdl = 0, ours = 0;
};

// Draws each source pixel (ARGB) on the destination pixel of the same index, tinted by (r, g,
// b) and faded by `alpha`, once by SDL's blit and once by the platform's loop, and compares.
// Needs no started platform.
blend_mismatch compare_blend_with_sdl(blend_kind kind, uint8_t r, uint8_t g, uint8_t b, uint8_t alpha,
                                      const std::vector<uint32_t>& src, const std::vector<uint32_t>& dst);

// The same for a w × h block of source pixels (row after row) drawn inside wider pictures, so
// that rows are apart in memory; pixels beside the block must stay as they were.
blend_mismatch compare_block_blend_with_sdl(blend_kind kind, uint8_t r, uint8_t g, uint8_t b, uint8_t alpha,
                                            const std::vector<uint32_t>& src, const std::vector<uint32_t>& dst, int w,
                                            int h);

// An opaque w × h block (alpha made 255) faded by `alpha` over a destination all `under`
// (fade_over_colour, which must not read it), against SDL's blit of it over that colour.
blend_mismatch compare_fade_over_with_sdl(uint8_t alpha, uint32_t under, const std::vector<uint32_t>& src, int w,
                                          int h);

// The same for a w × h block of source pixels stretched onto a dw × dh destination, against
// SDL's software renderer copying the block as a texture (filtered when `smooth`).
blend_mismatch compare_scaled_blend_with_sdl(blend_kind kind, uint8_t r, uint8_t g, uint8_t b, uint8_t alpha,
                                             const std::vector<uint32_t>& src, int w, int h,
                                             const std::vector<uint32_t>& dst, int dw, int dh, bool smooth);

}  // namespace platform
