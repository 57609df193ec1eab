/*
 * Paints one boulder as a signed distance shape: a few ellipses melted together, roughened by
 * noise and cut level at the foot. The same shape function masks the body, feeds its lighting and
 * tells how far the foam lies from the stone. The ground shadow goes first, the body over it, and
 * foam last if the stone is wet. Offsets added to the boulder's seed give the noise layers
 * separate patterns, and the same boulder comes out the same each time.
 */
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

// An ellipse by its centre and half-axes, in pixels.
struct lobe_type {
    float x, y, rx, ry;
};

}  // namespace

void paint_boulder(canvas& c, const boulder_type& b)
{
    rng r(b.seed);
    std::vector<lobe_type> lobes;
    const int n = 3 + static_cast<int>(r.unit() * 2.0f);
    for (int i = 0; i < n; ++i) {
        const float t = n == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(n - 1);
        const float rx = b.w * r.range(0.28f, 0.42f);
        // Lobes in the middle tend to stand taller: the sine factor is 0.7 at both ends and rises
        // to 1 at the centre.
        const float ry = b.h * r.range(0.55f, 0.8f) * (0.7f + 0.3f * std::sin(3.14159f * t));
        // Spreads the lobes so the outer ones just touch the boulder's sides. With w 100 and rx 30
        // the first spans -50 to 10 about b.x and the last -10 to 50. Centres sit less than ry
        // above the base, so each lobe reaches below the foot and is cut there.
        lobes.push_back({b.x - b.w * 0.5f + rx + t * (b.w - 2 * rx), b.base - ry * r.range(0.7f, 0.95f), rx, ry});
    }
    const float grit = std::max(b.w, b.h) * 0.16f;
    auto shape = [&](float x, float y) {
        float d = 1e9f;
        for (const lobe_type& l : lobes)
            d = d > 1e8f ? sd_ellipse(x, y, l.x, l.y, l.rx, l.ry)
                         : smooth_union(d, sd_ellipse(x, y, l.x, l.y, l.rx, l.ry), b.h * 0.2f);
        // Moves the outline by up to 0.45 of grit, about 7 pixels on a boulder 100 across. The
        // result is therefore only roughly a distance.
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
    const float facet = std::max(b.w, b.h) * 0.3f;
    fill_sdf(
        c, shape,
        [&](float x, float y) {
            // The body's roundness, broken into facets by a coarse noise so it reads as rock.
            float light = dome_light(shape, x, y, std::max(b.w, b.h) * 0.5f);
            const float f0 = fbm(x / facet, y / facet, b.seed + 12u, 3);
            // Comparing the noise with its value 3 pixels up and to the left acts as a slope:
            // faces turned to the upper left brighten, the opposite ones darken.
            const float fl = fbm((x - 3.0f) / facet, (y - 3.0f) / facet, b.seed + 12u, 3);
            light = clamp01(light + (f0 - fl) * 6.0f);
            const float grain_v = fbm(x / (facet * 0.25f), y / (facet * 0.25f), b.seed + 13u, 4);
            color tone = mix(rgb(124, 110, 100), rgb(176, 158, 140), grain_v);
            // Crevices: dark lines with a lit lip.
            const float crease = smoothstep(0.84f, 0.95f,
                                            ridged(x / (facet * 1.4f), y / (facet * 1.4f), b.seed + 14u, 4));
            tone = mix(tone, rgb(52, 48, 52), crease * 0.7f);
            // Light runs from a bluish shade to a warm sun colour. The power of 1.3 deepens the
            // middle tones, taking 0.5 down to about 0.41.
            const color shade = rgb(70, 72, 96), sun = rgb(255, 226, 190);
            color col = opaque(tinted(tone, mix(shade, sun, std::pow(light, 1.3f))));
            // Light bounced up from the warm sand.
            const float up = clamp01((b.base - y) / b.h);
            col = mix(col, rgb(170, 130, 100), (1.0f - up) * (1.0f - light) * 0.25f);
            if (b.wet > 0) {
                // The waterline lies 0.2 to 0.3 of the height above the base, 35 to 53 pixels on a
                // stone 176 high. Its noise depends on x alone, so it wavers along the stone but
                // stays a single line.
                const float wet_line = b.base - b.h * (0.2f + 0.1f * fbm(x / 14.0f, 0.0f, b.seed + 5u, 3));
                const float wet_t = smoothstep(wet_line - 2.0f, wet_line + 2.0f, y) * b.wet;
                // Weed grows in patches below the waterline and thickens over the next 0.12 of the
                // height.
                const float weed = smoothstep(0.42f, 0.62f, fbm(x / 16.0f, y / 30.0f, b.seed + 6u, 3)) *
                                   smoothstep(wet_line, wet_line + b.h * 0.12f, y);
                color wet_col = mix(darker(col, 0.45f), rgb(74, 70, 40), weed * 0.75f);
                // Glints of sky on the wet stone.
                wet_col = mix(wet_col, rgb(236, 214, 196), smoothstep(0.75f, 0.95f, light) * 0.3f);
                col = mix(col, wet_col, wet_t);
            }
            return col;
        },
        x0, y0, x1, y1);
    if (b.wet <= 0)
        return;
    // Foam where the wash breaks round its foot.
    for (int y = static_cast<int>(b.base - b.h * 0.18f); y <= static_cast<int>(b.base + b.h * 0.08f + 2); ++y)
        for (int x = x0 - 10; x <= x1 + 10; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            const float d = shape(fx, fy);
            // Keeps to a band around the outline; negative distances are inside the stone.
            if (d < -b.h * 0.1f || d > b.h * 0.25f + 4.0f)
                continue;
            const float lace = smoothstep(0.4f, 0.62f, fbm(fx / 12.0f, fy / 4.0f, b.seed + 8u, 3));
            // Foam peaks 1 pixel outside the outline and dies away on both sides, more slowly on
            // taller stones. The second factor fades it out higher up the stone.
            const float ring = std::exp(-std::abs(d - 1.0f) / (b.h * 0.06f + 1.0f)) *
                               smoothstep(b.base - b.h * 0.18f, b.base - b.h * 0.05f, fy);
            blend_pixel(c, x, y, rgb(246, 244, 236), clamp01(ring * lace * 0.75f * b.wet));
        }
}
