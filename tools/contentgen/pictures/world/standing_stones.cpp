/*
 * Projects a fixed table of stones onto the ground of a view and paints each as a shadow, a rough
 * slab and a tuft of grass. paint_plaza_ring picks one half of the ring, orders it by depth and
 * turns metres into pixels; the painter below it works in pixels only. A whole ring takes two
 * calls, the far half first, so that things standing on the plaza can be painted in between. Fixed
 * seeds give each stone the same outline proportions in every view.
 */
#include "standing_stones.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "hex_mosaic.h"
#include "materials.h"
#include "plants.h"
#include "raster/noise.h"
#include "raster/rng.h"
#include "raster/shapes.h"

namespace {

struct standing_stone_type {
    float angle;   // round the plaza, degrees; 90 is its far side
    float height;  // metres
    float width;   // metres
    // Positive leans to the right.
    float lean;    // pixels of lean per pixel of height
    uint32_t seed;
};

// Six stones have a positive sine and form the far half; the two negative angles are the near one.
// The gap between -16 and -164 leaves the viewer's side open. Every stone leans outwards.
const standing_stone_type ring_stones[] = {{10, 1.8f, 0.8f, 0.02f, 5u},   {36, 1.5f, 0.7f, 0.06f, 3u},
                                           {62, 1.7f, 0.75f, 0.04f, 1u},  {118, 1.9f, 0.8f, -0.03f, 2u},
                                           {144, 1.6f, 0.7f, -0.05f, 4u}, {170, 1.4f, 0.75f, -0.02f, 6u},
                                           {-16, 1.6f, 0.7f, 0.05f, 7u},  {-164, 1.9f, 0.85f, -0.04f, 8u}};

const float ring_radius = plaza_radius + 0.55f;
const float to_radians = 3.14159265f / 180.0f;

// One stone with its foot at (bx, by), `w` × `h` pixels, its shadow thrown away from the
// viewer and to the right by the low sun behind.
void paint_standing_stone(canvas& c, float bx, float by, float w, float h, float lean, uint32_t seed)
{
    // For w = 40 and h = 90 the shadow's far end lies 86.5 pixels right of the foot and about 16
    // above it. It is painted before the slab, which then covers its near end.
    const vec2 s0{bx + w * 0.3f, by}, s1{bx + w * 1.6f + h * 0.25f, by - h * 0.18f};
    fill_sdf_soft(
        c, [=](float x, float y) { return sd_segment(x, y, s0, s1, w * 0.32f); }, rgb(36, 44, 36, 0.5f), w * 0.35f,
        static_cast<int>(bx - w), static_cast<int>(by - h * 0.4f), static_cast<int>(bx + w * 3 + h * 0.4f),
        static_cast<int>(by + w * 0.6f));
    // A rough slab: an irregular outline with bevelled shoulders.
    rng r(seed);
    std::vector<vec2> pts;
    const float half = w * 0.5f;
    // The outline runs from the left foot over the top to the right foot. Lean grows with height,
    // so the feet stay in place.
    pts.push_back({bx - half * r.range(0.95f, 1.05f), by + 2});
    pts.push_back({bx - half * r.range(0.9f, 1.05f) + lean * h * 0.5f, by - h * r.range(0.45f, 0.6f)});
    pts.push_back({bx - half * r.range(0.6f, 0.8f) + lean * h, by - h * r.range(0.88f, 0.95f)});
    pts.push_back({bx - half * r.range(0.0f, 0.3f) + lean * h, by - h});
    pts.push_back({bx + half * r.range(0.4f, 0.7f) + lean * h, by - h * r.range(0.9f, 0.98f)});
    pts.push_back({bx + half * r.range(0.85f, 1.0f) + lean * h, by - h * r.range(0.6f, 0.75f)});
    pts.push_back({bx + half * r.range(0.95f, 1.05f), by + 2});
    const float grit = std::max(w * 0.08f, 1.0f);
    auto shape = [=](float x, float y) {
        // Subtracting a constant swells the outline and rounds its corners; the noise then chips
        // it.
        return sd_polygon(x, y, pts) - grit * 0.8f +
               (fbm(x / (grit * 2), y / (grit * 2), seed + 40u, 3) - 0.5f) * grit * 1.2f;
    };
    fill_sdf(
        c, shape,
        [=](float x, float y) {
            // Rounded across like a thick slab: lit on the left, shaded right, the top catching the sky.
            const float u = std::clamp((x - bx - lean * (by - y)) / half, -1.0f, 1.0f);
            const float top = smoothstep(by - h * 0.7f, by - h, y);
            // Before the top's bonus this gives 1 at the left edge (1.03 clamped), 0.78 in the
            // middle and 0.03 at the right edge.
            const float light = clamp01(0.78f - 0.5f * u - 0.25f * u * u + top * 0.15f);
            color k = stone_color(x, y, std::max(w * 0.55f, 6.0f), 0.05f + light, seed + 41u);
            const float moss = smoothstep(by - h * 0.3f, by, y) *
                               smoothstep(0.4f, 0.6f, fbm(x / (grit * 3), y / (grit * 3), seed + 42u, 3));
            return mix(k, rgb(84, 110, 50), moss * 0.7f);
        },
        static_cast<int>(bx - w - std::abs(lean) * h - 4), static_cast<int>(by - h - 4),
        static_cast<int>(bx + w + std::abs(lean) * h + 4), static_cast<int>(by + 3));
    // Comes last so the blades cover the line where the slab meets the ground.
    paint_grass_patch(c, bx, by, w * 0.7f, std::max(2.0f, w * 0.06f), std::max(5.0f, h * 0.12f), 0.2f, 6, seed + 43u);
}

}  // namespace

void paint_plaza_ring(canvas& c, const ground_view_type& view, float centre_x, float lateral, float depth,
                      bool far_half)
{
    std::vector<standing_stone_type> stones;
    for (const standing_stone_type& s : ring_stones)
        if ((std::sin(s.angle * to_radians) > 0) == far_half)
            stones.push_back(s);
    // A larger sine means a larger z, so nearer stones are painted over those behind them.
    std::sort(stones.begin(), stones.end(), [](const auto& a, const auto& b) {
        return std::sin(a.angle * to_radians) > std::sin(b.angle * to_radians);
    });
    for (const standing_stone_type& s : stones) {
        const float a = s.angle * to_radians;
        const float z = depth + ring_radius * std::sin(a);
        // Leaves out stones behind the viewer or closer than a metre, and keeps the division below
        // away from 0.
        if (z < 1.0f)
            continue;
        // Pixels per metre at that depth: a focal length of 1200 at 12 metres gives 100, so a 1.8
        // metre stone stands 180 pixels high.
        const float ppm = view.focal / z;
        const float x = centre_x + (lateral + ring_radius * std::cos(a)) * ppm;
        paint_standing_stone(c, x, ground_row(view, z) + 2, s.width * ppm, s.height * ppm, s.lean, 700u + s.seed);
    }
}
