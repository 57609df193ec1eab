/*
 * Blends, tints, hashes, slants and lights for the mini-game pictures. The colour functions take
 * straight colour, while slanted interpolates the canvas's stored pixels as they are. None of them
 * keeps state, so equal arguments give equal results.
 */
#include "paint_helpers.h"

#include <cmath>

color over(color a, color b)
{
    const float out_a = b.a + a.a * (1 - b.a);
    // Nothing covers the pixel, and the division by out_a below would fail.
    if (out_a <= 0)
        return {};
    auto ch = [&](float ca, float cb) { return (cb * b.a + ca * a.a * (1 - b.a)) / out_a; };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), out_a};
}

color multiply(color a, color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

color add_light(color a, color b, float k)
{
    return {clamp01(a.r + b.r * k), clamp01(a.g + b.g * k), clamp01(a.b + b.b * k), a.a};
}

float cell_hash(int x, int y, uint32_t seed)
{
    // The casts to unsigned make negative cells valid and let the products wrap.
    uint32_t h = static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 2246822519u ^ seed * 3266489917u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    h *= 3266489917u;
    h ^= h >> 16;
    // 24 bits fit a float exactly, so the largest result stays just below 1.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

canvas slanted(const canvas& c, float slant)
{
    // Room for the top row's shift: height 10 and slant 0.25 add 3 columns for a shift of 2.25.
    const int extra = static_cast<int>(std::ceil(std::abs(slant) * c.h));
    canvas out = make_canvas(c.w + extra, c.h);
    for (int y = 0; y < c.h; ++y) {
        const float shift = slant * (c.h - 1 - y);
        for (int x = 0; x < out.w; ++x) {
            const float sx = x - shift;
            const int ix = static_cast<int>(std::floor(sx));
            const float t = sx - ix;
            auto src = [&](int xx) -> color {
                if (xx < 0 || xx >= c.w)
                    return {};
                return c.px[static_cast<size_t>(y) * c.w + xx];
            };
            const color a = src(ix), b = src(ix + 1);
            out.px[static_cast<size_t>(y) * out.w + x] = {mixf(a.r, b.r, t), mixf(a.g, b.g, t), mixf(a.b, b.b, t),
                                                          mixf(a.a, b.a, t)};
        }
    }
    return out;
}

float light_surface(float nx, float ny, float nz, float& specular, float shininess)
{
    // Low evening sun from the left, a little from above the picture.
    const float lx = -0.62f, ly = -0.42f, lz = 0.66f;
    // The normal may have any length except zero.
    const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
    nx /= len;
    ny /= len;
    nz /= len;
    // Dividing by lz makes a flat normal give exactly 1; one facing the light gives about 1.5, so
    // callers must expect values above 1.
    const float diffuse = std::max(0.0f, nx * lx + ny * ly + nz * lz) / lz;
    // Half vector between the light and a viewer straight above.
    float hx = lx, hy = ly, hz = lz + 1.0f;
    const float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    hx /= hl;
    hy /= hl;
    hz /= hl;
    specular = std::pow(std::max(0.0f, nx * hx + ny * hy + nz * hz), shininess);
    return diffuse;
}
