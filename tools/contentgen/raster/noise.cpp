/*
 * Produces repeatable noise by hashing integer grid corners and blending the four around a point.
 * fbm and ridged sum such layers at rising frequency, each with its own seed offset. Dividing by
 * the summed amplitudes normalises the result, so at least one octave is needed.
 */
#include "noise.h"

#include <cmath>

namespace {

float lattice(int x, int y, uint32_t seed)
{
    // Unsigned wrap-around makes negative coordinates valid, and the 24 bits kept below fit a
    // float exactly.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float value_noise(float x, float y, uint32_t seed)
{
    // floor, unlike a cast, keeps cells even below zero: -0.25 lies in cell -1 at fraction 0.75.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = fade(x - fx), ty = fade(y - fy);
    const float a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const float c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float fbm(float x, float y, uint32_t seed, int octaves, float lacunarity, float gain)
{
    float sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * value_noise(x, y, seed + static_cast<uint32_t>(i) * 1013u);
        norm += amp;
        amp *= gain;
        x *= lacunarity;
        y *= lacunarity;
    }
    return sum / norm;
}

float ridged(float x, float y, uint32_t seed, int octaves)
{
    float sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // The fold peaks where the noise is 0.5; squaring narrows the crests.
        const float n = 1.0f - std::abs(value_noise(x, y, seed + static_cast<uint32_t>(i) * 7919u) * 2 - 1);
        sum += amp * n * n;
        norm += amp;
        amp *= 0.5f;
        x *= 2.0f;
        y *= 2.0f;
    }
    return sum / norm;
}
