/*
 * Takes supersampled paintings down to finished PNGs: shrink, settle the edge alpha, round to 8
 * bits, save. Hardening is a separate step that callers run before saving, since neither writer
 * does it. save_masked rounds here, while save_soft leaves dithering to save_png.
 */
#include "finish.h"

#include <cmath>

#include "raster/io.h"

namespace {

const float bayer8[8][8] = {{0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
                            {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
                            {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
                            {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};

// The half step keeps thresholds between 1/128 and 127/128, so a value already on an 8-bit level
// stays there when quantised again.
float threshold_at(int x, int y) { return (bayer8[y & 7][x & 7] + 0.5f) / 64.0f; }

float q8(float v, float d) { return std::floor(clamp01(v) * 255.0f + d) / 255.0f; }

}  // namespace

canvas reduced(const canvas& big, int k) { return resize(big, big.w / k, big.h / k); }

void harden(canvas& c, color backdrop, float keep)
{
    transform(c, [&](color p, float, float) {
        // With keep at 0.35, alpha 0.3 vanishes, while 0.4 turns opaque with a 0.4 share of its
        // own colour.
        if (p.a < keep)
            return color{};
        if (p.a >= 1.0f)
            return p;
        color m = mix(backdrop, p, p.a);
        m.a = 1.0f;
        return m;
    });
}

void binary_alpha(canvas& c, color backdrop) { harden(c, backdrop, 0.5f); }

void quantise(canvas& c)
{
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const color p = pixel_at(c, x, y);
            const float d = threshold_at(x, y);
            // Alpha is rounded plainly, as dither would speckle soft edges.
            set_pixel(c, x, y, {q8(p.r, d), q8(p.g, d), q8(p.b, d), q8(p.a, 0.5f)});
        }
}

void save_masked(canvas c, const std::filesystem::path& path)
{
    quantise(c);
    save_png(c, path, write_options{.masked = true, .alpha = true, .dither = false});
}

void save_soft(const canvas& c, const std::filesystem::path& path)
{
    save_png(c, path, write_options{.masked = true, .alpha = true, .dither = true});
}
