/*
 * Paints tree crowns and trunks as distance shapes, each filled through a callback that shades one
 * pixel. A crown is a heap of random clumps, lit partly as one big ball and partly as separate
 * small ones; a trunk is a single bent, tapering strip of bark. Both mix in the haze colour as the
 * last step, so distance dulls light and shade alike. The two functions share no state and can be
 * called separately.
 */
#include "trees.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "materials.h"
#include "paint_kit.h"
#include "raster/noise.h"
#include "raster/rng.h"
#include "raster/shapes.h"

namespace {

struct clump_type {
    float x, y, r;
};

// Direction towards the light, of length very close to 1: left, up (rows grow downwards) and out
// towards the viewer.
const float light_x = -0.6f, light_y = -0.55f, light_z = 0.58f;

// Lambert light on a sphere of radius r centred at (cx, cy), seen at (x, y).
float sphere_light(float x, float y, float cx, float cy, float r)
{
    const float nx = (x - cx) / r, ny = (y - cy) / r;
    // Ragged leaf edges can lie outside the sphere; the max keeps the root defined there.
    const float nz = std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny));
    return clamp01(nx * light_x + ny * light_y + nz * light_z);
}

}  // namespace

void paint_crown(canvas& c, const crown_type& t)
{
    rng r(t.seed);
    std::vector<clump_type> clumps;
    const int n = 7 + static_cast<int>(t.r / 25.0f);
    for (int i = 0; i < n; ++i) {
        // The square root spreads clumps evenly over the area instead of crowding them in the
        // middle.
        const float a = r.range(0.0f, 6.2831f), d = std::sqrt(r.unit()) * 0.58f;
        clumps.push_back(
            {t.x + std::cos(a) * d * t.r, t.y + std::sin(a) * d * t.r * 0.9f, t.r * r.range(0.32f, 0.52f)});
    }
    // Upper clumps drawn last, so they overlap the lower ones like real foliage.
    std::sort(clumps.begin(), clumps.end(), [](const clump_type& p, const clump_type& q) { return p.y > q.y; });
    const float leaf = std::max(t.r * 0.09f, 1.5f);
    static const color stops[] = {rgb(16, 38, 30), rgb(30, 68, 42), rgb(58, 104, 52), rgb(110, 146, 62),
                                  rgb(190, 188, 96)};
    for (const clump_type& k : clumps) {
        auto shape = [&](float x, float y) {
            const float edge = (fbm(x / leaf, y / leaf, t.seed + 5u, 3) - 0.5f) * leaf * 2.2f;
            return sd_circle(x, y, k.x, k.y, k.r) + edge;
        };
        // Room for the noise, which pushes the edge out beyond the clump's radius.
        const int pad = static_cast<int>(leaf * 2 + 2);
        fill_sdf(
            c, shape,
            [&](float x, float y) {
                const float whole = sphere_light(x, y, t.x, t.y, t.r * 1.05f);
                const float own = sphere_light(x, y, k.x, k.y, k.r * 1.1f);
                const float leaves = fbm(x / leaf * 0.8f, y / leaf * 0.8f, t.seed + 9u, 3);
                const float l = clamp01(whole * 0.55f + own * 0.5f + (leaves - 0.5f) * 0.55f - 0.12f);
                // With warmth 0 a crown gets no further than 0.75 along the ramp, so shaded trees
                // miss the brightest tones.
                color col = ramp(stops, 5, l * (0.75f + 0.25f * t.warmth));
                col = mix(col, rgb(214, 196, 104), smoothstep(0.75f, 1.0f, l) * 0.4f * t.warmth);
                return opaque(mix(col, t.haze_color, t.haze));
            },
            static_cast<int>(k.x - k.r) - pad, static_cast<int>(k.y - k.r) - pad, static_cast<int>(k.x + k.r) + pad,
            static_cast<int>(k.y + k.r) + pad);
    }
}

void paint_trunk(canvas& c, float x, float y_top, float y_bottom, float w, float lean, float haze, color haze_color,
                 uint32_t seed)
{
    const float h = y_bottom - y_top;
    // Lean is 0 at the foot: at 0.1, a point 200 rows up moves 20 pixels right.
    auto centre = [&](float y) { return x + lean * (y_bottom - y) + std::sin(y / 37.0f) * w * 0.06f; };
    // For w = 40 the half-width is 14.4 at the top and 30 at the very foot, 10 of it from the
    // flare. The twelfth power is still only 0.07 at t = 0.8, which keeps the roots low. y_bottom
    // must lie below y_top.
    auto half = [&](float y) {
        const float t = clamp01((y - y_top) / h);
        // Flares into roots at the foot.
        return w * 0.5f * (0.72f + 0.28f * t + 0.5f * std::pow(t, 12.0f));
    };
    fill_sdf(
        c,
        [&](float px, float py) {
            const float d = std::abs(px - centre(py)) - half(py);
            // The larger distance wins, which cuts the strip off flat at both ends.
            return std::max(d, std::max(y_top - py, py - y_bottom));
        },
        [&](float px, float py) {
            const float u = (px - centre(py)) / half(py);
            const color col = bark_color(px, py, u, std::max(w * 0.6f, 3.0f), seed);
            return opaque(mix(col, haze_color, haze));
        },
        static_cast<int>(x - w * 1.5f - std::abs(lean) * h), static_cast<int>(y_top),
        static_cast<int>(x + w * 1.5f + std::abs(lean) * h), static_cast<int>(y_bottom + 1));
}
