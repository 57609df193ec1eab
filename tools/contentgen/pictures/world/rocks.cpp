#include "rocks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "materials.h"
#include "paint_kit.h"
#include "raster/noise.h"
#include "raster/rng.h"
#include "raster/shapes.h"

namespace {

struct lobe_type {
    float x, y, rx, ry;
};

} // namespace

void paint_boulder(canvas& c, const boulder_type& b)
{
    rng r(b.seed);
    std::vector<lobe_type> lobes;
    const int n = 3 + static_cast<int>(r.unit() * 2.0f);
    for (int i = 0; i < n; ++i) {
        const float t = n == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(n - 1);
        const float rx = b.w * r.range(0.28f, 0.42f);
        const float ry = b.h * r.range(0.55f, 0.8f) * (0.7f + 0.3f * std::sin(3.14159f * t));
        lobes.push_back({b.x - b.w * 0.5f + rx + t * (b.w - 2 * rx), b.base - ry * r.range(0.7f, 0.95f), rx, ry});
    }
    const float grit = std::max(b.w, b.h) * 0.16f;
    auto shape = [&](float x, float y) {
        float d = 1e9f;
        for (const lobe_type& l : lobes)
            d = d > 1e8f ? sd_ellipse(x, y, l.x, l.y, l.rx, l.ry) : smooth_union(d, sd_ellipse(x, y, l.x, l.y, l.rx, l.ry), b.h * 0.2f);
        d += (fbm(x / grit, y / grit, b.seed + 3u, 4) - 0.5f) * grit * 0.9f;
        // Sunk into the ground: cut level at the foot.
        return std::max(d, y - b.base);
    };

    // Shadow first: a soft flattened pool to the right of the foot.
    const int sx0 = static_cast<int>(b.x - b.w * 0.5f), sx1 = static_cast<int>(b.x + b.w * 1.1f);
    const int sy0 = static_cast<int>(b.base - b.h * 0.15f), sy1 = static_cast<int>(b.base + b.h * 0.22f + 4);
    for (int y = sy0; y <= sy1; ++y)
        for (int x = sx0; x <= sx1; ++x) {
            const float d = sd_ellipse(x + 0.5f, y + 0.5f, b.x + b.w * 0.22f, b.base, b.w * 0.62f, b.h * 0.16f + 2);
            const float a = (1.0f - smoothstep(-b.h * 0.12f, b.h * 0.08f + 2.0f, d)) * 0.38f;
            blend_pixel(c, x, y, rgb(60, 54, 80), a);
        }

    const int x0 = static_cast<int>(b.x - b.w * 0.75f), x1 = static_cast<int>(b.x + b.w * 0.75f);
    const int y0 = static_cast<int>(b.base - b.h * 1.4f), y1 = static_cast<int>(b.base + 1);
    fill_sdf(c, shape, [&](float x, float y) {
        const float light = dome_light(shape, x, y, std::max(b.w, b.h) * 0.55f);
        color col = stone_color(x, y, std::max(b.w * 0.22f, 6.0f), 0.12f + light * 0.95f, b.seed + 11u);
        // Ambient from the warm sand below and the sky above.
        const float up = clamp01((b.base - y) / b.h);
        col = mix(col, rgb(120, 110, 130), (1.0f - up) * 0.18f);
        if (b.wet > 0) {
            const float wet_line = b.base - b.h * (0.22f + 0.1f * fbm(x / 9.0f, 0.0f, b.seed + 5u, 3));
            const float wet_t = smoothstep(wet_line - 3.0f, wet_line + 3.0f, y) * b.wet;
            const float weed = smoothstep(0.45f, 0.7f, fbm(x / 5.0f, y / 14.0f, b.seed + 6u, 3));
            color wet_col = mix(darker(col, 0.45f), rgb(62, 74, 44), weed * 0.6f);
            // A glint of sky on the wet stone.
            wet_col = mix(wet_col, rgb(220, 200, 190), smoothstep(0.8f, 0.95f, light) * 0.35f);
            col = mix(col, wet_col, wet_t);
        }
        return col;
    }, x0, y0, x1, y1);
}
