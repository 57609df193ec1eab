/*
 * Works out the colour of an evening sky at a point and heaps lit clouds over a finished sky.
 * sky_color starts from sky_gradient, then lays the sun's disc and the thin streaks on top; both
 * depend on their arguments alone. paint_clouds blends into what the canvas already holds, so the
 * sky has to be there first. All of them measure the distance to the sun through the same wrapping
 * helper, which keeps light and colour continuous across the seam of a panorama.
 */
#include "sky.h"

#include <cmath>

#include <vector>

#include "paint_kit.h"
#include "raster/noise.h"
#include "raster/rng.h"
#include "raster/shapes.h"

namespace {

const float two_pi = 6.2831853f;

// Stops from the horizon (0) to the zenith (1), on the side of the sun and away from it.
const color warm_stops[] = {rgb(255, 200, 146), rgb(252, 208, 162), rgb(236, 200, 178), rgb(196, 188, 200),
                            rgb(146, 164, 204), rgb(104, 134, 192), rgb(70, 106, 174)};
const color cool_stops[] = {rgb(232, 184, 168), rgb(222, 186, 178), rgb(200, 180, 190), rgb(168, 170, 200),
                            rgb(130, 150, 198), rgb(96, 124, 186),  rgb(64, 98, 166)};

// Signed columns from the sun, taking the shorter way round a panorama. With a period of 4000 and
// the sun at 1354, column 3900 is 2546 to the right, which wraps to -1454.
float dx_to_sun(const sky_type& s, float x)
{
    const float dx = x - s.sun_x;
    return s.period > 0 ? std::remainder(dx, s.period) : dx;
}

// 0 at the horizon and below it, 1 at row 0: with the horizon at 340, row 170 gives 0.5. The
// horizon must be greater than 0, as it is the divisor.
float elevation(const sky_type& s, float y) { return clamp01((s.horizon - y) / s.horizon); }

// High thin streaks of cloud, stretched along the horizon.
float streak_density(const sky_type& s, float x, float y)
{
    const float e = elevation(s, y);
    const float band = smoothstep(0.03f, 0.12f, e) * (1.0f - smoothstep(0.5f, 0.85f, e));
    // Noise cells are about 900 columns long but 22 rows high, which draws the streaks out; the
    // small y term in the first coordinate tilts them slightly.
    const float n = fbm(x / 900.0f + y / 700.0f, y / 22.0f, s.seed + 5u, 4);
    return smoothstep(0.55f, 0.78f, n) * band * 0.35f * s.streaks;
}

struct puff_type {
    float x, y, r;
};

// 1 in the sun's column. In a panorama the cosine reaches 0 half a turn away and joins smoothly
// there; in a single view it falls in a straight line, 0.5 at 1100 pixels and 0 from 2200.
float sun_facing(const sky_type& s, float x)
{
    if (s.period > 0)
        return 0.5f + 0.5f * std::cos(two_pi * dx_to_sun(s, x) / s.period);
    return clamp01(1.0f - std::abs(dx_to_sun(s, x)) / 2200.0f);
}

}  // namespace

color sky_gradient(const sky_type& s, float x, float y)
{
    const float e = elevation(s, y);
    // Bend the ramp so the warm band hugs the horizon.
    const float t = std::pow(e, 0.8f);
    const float facing = sun_facing(s, x);
    // The 7 is the length of both stop arrays and must change with them.
    color c = mix(ramp(cool_stops, 7, t), ramp(warm_stops, 7, t), facing);
    const float dx = dx_to_sun(s, x), dy = y - s.sun_y;
    const float d = std::sqrt(dx * dx + dy * dy * 1.3f);
    // A tight halo plus a wide one: 0.85 at the sun's centre, about 0.43 at a distance of 120. It
    // does not depend on sun_visible, so a hidden sun still warms the sky around it.
    const float glow = 0.55f * std::exp(-d / 120.0f) + 0.3f * std::exp(-d / 420.0f);
    c = mix(c, rgb(255, 236, 196), clamp01(glow));
    return opaque(c);
}

color sky_color(const sky_type& s, float x, float y)
{
    color c = sky_gradient(s, x, y);
    const float dx = dx_to_sun(s, x), dy = y - s.sun_y;
    const float dist = std::sqrt(dx * dx + dy * dy);
    if (s.sun_visible > 0)
        c = mix(c, rgb(255, 251, 236), cover_of(dist - 21.0f) * s.sun_visible);
    // Streaks go on after the disc, so they can cross it.
    const float streak = streak_density(s, x, y);
    if (streak > 0.0f) {
        const color tone = mix(rgb(236, 190, 190), rgb(255, 226, 200), sun_facing(s, x));
        c = mix(c, tone, streak);
    }
    return opaque(c);
}

void paint_clouds(canvas& c, const sky_type& s, float x0, float x1, float y_high, float y_low, int count, float size,
                  uint32_t seed)
{
    // One generator serves all the clouds in turn. An extra or missing draw anywhere in the loop
    // changes every cloud after it.
    rng r(seed);
    for (int i = 0; i < count; ++i) {
        // Each cloud stays in its own equal slot, so they spread out without a regular rhythm. For
        // 4 clouds over 0..1000, the second one lands between 275 and 475.
        const float cx = x0 + (static_cast<float>(i) + r.range(0.1f, 0.9f)) * (x1 - x0) / static_cast<float>(count);
        const float base = r.range(y_high, y_low);
        // Clouds further off (lower in the sky) look smaller and flatter.
        const float far = clamp01((base - y_high) / std::max(y_low - y_high, 1.0f));
        const float w = size * r.range(0.6f, 1.35f) * (1.0f - 0.45f * far);
        // w already carries its own shrinking, so the lowest clouds end up at 0.55 × 0.7, about
        // 0.39 of the full height.
        const float h = w * r.range(0.2f, 0.32f) * (1.0f - 0.3f * far);
        // A heap of round puffs: big ones along the base first, smaller ones piled on top.
        std::vector<puff_type> puffs;
        const int n = 4 + static_cast<int>(w / 55.0f);
        for (int j = 0; j < n; ++j) {
            const float t = (static_cast<float>(j) + 0.5f) / static_cast<float>(n);
            const float rad = h * (0.3f + 0.5f * std::sin(3.14159f * t)) * r.range(0.75f, 1.1f);
            // Centres sit less than a radius above the base, so the puffs hang below it; the fade
            // called under trims them to a flat bottom.
            puffs.push_back({cx - w / 2 + t * w + r.range(-0.3f, 0.3f) * w / n, base - rad * r.range(0.3f, 0.5f), rad});
        }
        const int tops = 2 + static_cast<int>(w / 120.0f);
        for (int j = 0; j < tops; ++j) {
            const float t = r.range(0.2f, 0.8f);
            const float rad = h * r.range(0.35f, 0.6f) * (0.6f + 0.4f * std::sin(3.14159f * t));
            puffs.push_back({cx - w / 2 + t * w, base - h * r.range(0.55f, 0.85f), rad});
        }
        const float dxs = dx_to_sun(s, cx), dys = base - h * 0.5f - s.sun_y;
        const float ls = std::sqrt(dxs * dxs + dys * dys) + 1e-3f;
        // Rows grow downwards, so a negative ly means the sun is above the cloud.
        const float lx = -dxs / ls, ly = -dys / ls;  // towards the sun, on the picture
        const float near_sun = std::exp(-ls / 520.0f);
        const float facing = sun_facing(s, cx);
        const color shadow = mix(rgb(150, 136, 170), rgb(176, 150, 170), facing);
        const color middle = mix(rgb(222, 188, 196), rgb(242, 202, 188), facing);
        const color light = mix(rgb(252, 226, 210), rgb(255, 238, 208), facing);
        const color rim = rgb(255, 248, 228);
        // One soft outline for the whole heap, light from both the heap's roundness and the
        // nearest puff's, so the lobes show without the cloud falling apart into balls.
        const float k = h * 0.25f;
        auto heap = [&](float x, float y) {
            // The huge start value marks that no puff has been taken yet; the first distance is
            // used as it is, and later ones are blended in.
            float d = 1e9f;
            for (const puff_type& p : puffs)
                d = d > 1e8f ? sd_circle(x, y, p.x, p.y, p.r) : smooth_union(d, sd_circle(x, y, p.x, p.y, p.r), k);
            return d;
        };
        const float soft = std::max(3.0f, h * 0.16f);
        const float billow_scale = std::max(h * 0.18f, 3.0f);
        const int bx0 = static_cast<int>(cx - w / 2 - h * 1.2f), bx1 = static_cast<int>(cx + w / 2 + h * 1.2f);
        const int by0 = static_cast<int>(base - h * 2.2f), by1 = static_cast<int>(base + soft + 3);
        // Only rows are clamped to the canvas. Columns may run past either end because a panorama
        // wraps them when blending.
        for (int py = std::max(by0, 0); py <= std::min(by1, c.h - 1); ++py)
            for (int px = bx0; px <= bx1; ++px) {
                const float x = px + 0.5f, y = py + 0.5f;
                const float billow = (fbm(x / billow_scale, y / billow_scale, seed + 7u, 3) - 0.5f) * h * 0.22f;
                const float d = heap(x, y) + billow;
                if (d > soft)
                    continue;
                const float under = smoothstep(base + soft, base - soft * 1.5f, y);
                if (under <= 0)
                    continue;
                // The puffs' own light, weighted softly towards the one nearest the eye.
                float own_sum = 0, weights = 0;
                for (const puff_type& p : puffs) {
                    const float nx = (x - p.x) / p.r, ny = (y - p.y) / p.r;
                    const float q = 1.0f - nx * nx - ny * ny;
                    if (q <= 0)
                        continue;
                    const float nz = std::sqrt(q);
                    // Favours the puff surface that bulges furthest forward, and higher puffs. The
                    // factor q brings a puff's share to 0 at its rim, so no hard edge shows. The
                    // -20 scales all weights alike and cancels in the division below.
                    const float weight = std::exp((nz * p.r - p.y * 0.3f) / (h * 0.12f) - 20.0f) * q;
                    own_sum += weight * clamp01(0.5f + 0.5f * (nx * lx + ny * ly) + 0.2f * nz);
                    weights += weight;
                }
                // Points in the soft margin or in a blended joint may lie in no puff at all; they
                // get a neutral 0.5.
                const float own = weights > 0 ? own_sum / weights : 0.5f;
                const float whole = dome_light_from(heap, x, y, h * 0.6f, lx, ly, 0.5f);
                const float lit = clamp01(0.55f * whole + 0.45f * own);
                const float up = clamp01((base - y) / (h * 1.3f));
                const float t = clamp01(0.1f + 0.7f * lit + 0.3f * up);
                // Both halves meet at the middle tone. With lit 0.6 and up 0.5, t is 0.67, about a
                // third of the way from middle to light.
                color col = t < 0.5f ? mix(shadow, middle, t * 2) : mix(middle, light, (t - 0.5f) * 2);
                col = mix(col, rim, clamp01((lit - 0.7f) * 2.5f) * smoothstep(-h * 0.2f, 0.0f, d) * (0.4f + near_sun));
                const float a = (1.0f - smoothstep(-soft, soft * 0.4f, d)) * under * 0.97f;
                // Adding one period first keeps the result positive for columns left of 0: with a
                // period of 4000, -12.5 becomes 3987.5.
                const float wx = s.period > 0 ? std::fmod(x + s.period, s.period) : x;
                blend_pixel(c, static_cast<int>(std::floor(wx)), py, col, a);
            }
    }
}
