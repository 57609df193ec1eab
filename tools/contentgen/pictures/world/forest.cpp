/*
 * Paints the inside of a wood in separate passes over one canvas, tied together by the same
 * forest_type: its view turns metres into columns and rows, its seed is offset for each use of
 * noise, and air_at supplies the haze colour. The backdrop overwrites the whole canvas, so it has
 * to come first, and the floor is blended over it. Trees stand on rows from the same ground view
 * as the floor. Light shafts brighten whatever is already there, so they act only on what was
 * painted before them.
 */
#include "forest.h"

#include <algorithm>
#include <cmath>

#include "materials.h"
#include "plants.h"
#include "raster/noise.h"
#include "raster/rng.h"
#include "raster/shapes.h"
#include "trees.h"

namespace {

// The colour the air takes at a row: dark under the canopy, warm and misty towards the far
// light between the trees.
color air_at(const forest_type& f, float x, float y)
{
    // Rows below the horizon clamp to its colour. The power keeps the upper part dark for longer:
    // halfway down, 0.5 becomes about 0.41. The glow around glow_x falls to 37 percent at 300
    // pixels to either side.
    const float t = clamp01(y / f.view.horizon);
    static const color stops[] = {rgb(16, 34, 26), rgb(30, 58, 40), rgb(62, 92, 58), rgb(128, 140, 90)};
    color c = ramp(stops, 4, std::pow(t, 1.3f));
    const float glow = std::exp(-std::pow((x - f.glow_x) / 300.0f, 2.0f)) * smoothstep(0.35f, 1.0f, t);
    return mix(c, rgb(222, 204, 140), glow * 0.7f);
}

}  // namespace

float forest_column(const forest_type& f, float lateral, float depth)
{
    // Things shrink towards centre_x with distance: 2 metres aside at depth 10 with focal 887 is
    // 177 pixels from the centre. Depth must be above zero.
    return f.centre_x + lateral * f.view.focal / depth;
}

void paint_forest_backdrop(canvas& c, const forest_type& f)
{
    paint_opaque(c, 0, c.h - 1, [&](float x, float y) {
        color k = air_at(f, x, y);
        const float t = clamp01(y / f.view.horizon);
        // Far foliage and far trunks fading into the mist.
        const float leaves = foliage_color(x, y, 20.0f, 0.55f, f.seed + 1u).g;
        k = scaled(k, 0.8f + 0.45f * leaves * (1.0f - 0.6f * t));
        // The trunk noise below is read at a fixed second coordinate, so alone it would give
        // straight vertical bands. This offset varies with the row and makes them sway.
        const float bend = fbm(x / 200.0f, y / 90.0f, f.seed + 2u, 2) * 3.0f;
        const float trunk = smoothstep(0.74f, 0.86f, value_noise(x / 7.0f + bend, 0.5f, f.seed + 3u)) *
                            smoothstep(0.15f, 0.45f, t);
        k = mix(k, darker(k, 0.35f), trunk);
        // Evening sky through gaps in the leaves high up.
        const float gap = smoothstep(0.7f, 0.8f, fbm(x / 34.0f, y / 26.0f, f.seed + 4u, 4)) *
                          (1.0f - smoothstep(0.0f, 0.5f, t));
        k = mix(k, mix(rgb(250, 214, 176), rgb(176, 192, 222), clamp01(1.0f - y / 120.0f)), gap * 0.9f);
        return opaque(k);
    });
}

void paint_forest_floor(canvas& c, const forest_type& f, const std::vector<forest_path_type>& paths)
{
    const ground_view_type& v = f.view;
    const int top = static_cast<int>(ground_row(v, 70.0f));
    for (int py = top; py < c.h; ++py) {
        const float y = py + 0.5f;
        const float z = ground_depth(v, y);
        // The ground covered by one pixel, in metres, taking the larger of its sideways and its
        // depth extent. It is divided by the same scale as each noise lookup, so the filter gets
        // it in noise units.
        const float fp = std::max(z / v.focal, ground_row_metres(v, z));
        // Fades the first ten rows in, so that the far edge of the floor leaves no hard line
        // across the backdrop.
        const float rise = smoothstep(static_cast<float>(top), static_cast<float>(top) + 10.0f, y);
        for (int px = 0; px < c.w; ++px) {
            const float x = px + 0.5f;
            // The inverse of forest_column, so paths given in metres line up with trees placed in
            // metres.
            const float along = (x - f.centre_x) / v.focal * z;
            // Leaf litter: browns and ochres with moss, small leaves close by.
            const float n = filtered_fbm(along / 1.4f, z / 1.4f, f.seed + 10u, 5, fp / 1.4f);
            const float leaf = filtered_fbm(along / 0.09f, z / 0.09f, f.seed + 11u, 3, fp / 0.09f);
            const float moss = smoothstep(0.45f, 0.62f,
                                          filtered_fbm(along / 3.0f, z / 3.0f, f.seed + 12u, 4, fp / 3.0f));
            color k = mix(rgb(64, 52, 34), rgb(132, 100, 58), n);
            k = mix(k, rgb(168, 126, 64), smoothstep(0.62f, 0.8f, leaf) * 0.45f);
            k = mix(k, mix(rgb(50, 78, 34), rgb(96, 120, 46), leaf), moss * 0.85f);
            k = scaled(k, 0.82f + 0.3f * leaf);
            // Flecks of sun through the leaves.
            const float fleck = smoothstep(0.64f, 0.72f,
                                           filtered_fbm(along / 0.9f + 7.0f, z / 0.9f, f.seed + 15u, 4, fp / 0.9f));
            k = mix(k, lighter(tinted(k, rgb(255, 220, 150)), 0.25f), fleck * 0.55f);
            // Paths: trodden earth, paler, with the litter thinning at their edges.
            float on_path = 0;
            for (const forest_path_type& p : paths) {
                // The margins match the fade below, which has reached zero there. A path from 2 to
                // 40 metres is looked at between 1.8 and 44.
                if (z < p.from * 0.9f || z > p.to * 1.1f)
                    continue;
                const float ragged = (fbm(along / 0.4f, z / 0.6f, f.seed + 13u, 4) - 0.5f) * 0.45f * p.half_width;
                const float d = std::abs(along - p.middle(z)) - p.half_width - ragged;
                const float fade = smoothstep(p.to * 1.1f, p.to * 0.9f, z) *
                                   smoothstep(p.from * 0.9f, p.from * 1.05f, z);
                // d is negative on the path and positive beside it. Taking the maximum keeps
                // crossing paths from adding up past full cover.
                on_path = std::max(on_path, (1.0f - smoothstep(-fp * 0.5f, fp * 0.5f + 0.06f, d)) * fade);
            }
            if (on_path > 0) {
                const float e = filtered_fbm(along / 0.5f, z / 0.5f, f.seed + 14u, 4, fp / 0.5f);
                const color earth = mix(rgb(120, 92, 64), rgb(184, 148, 104), e);
                k = mix(k, earth, on_path * 0.92f);
            }
            // Light falls through towards the far glow; the near floor lies in the trees' shade.
            const color air = air_at(f, x, f.view.horizon);
            k = tinted(k, mix(rgb(150, 150, 140), rgb(255, 236, 210),
                              smoothstep(0.0f, 1.0f, 1.0f - std::abs(x - f.glow_x) / 900.0f)));
            k = mix(k, air, smoothstep(14.0f, 60.0f, z) * 0.75f);
            blend_pixel(c, px, py, opaque(k), rise);
        }
    }
}

void paint_forest_trees(canvas& c, const forest_type& f, std::vector<forest_tree_type> trees)
{
    // Nearer trunks must be painted later to cover those behind. The index after sorting also
    // feeds the seeds, so adding a tree changes the bark and plants of the nearer ones.
    std::sort(trees.begin(), trees.end(), [](const auto& a, const auto& b) { return a.depth > b.depth; });
    for (size_t i = 0; i < trees.size(); ++i) {
        const forest_tree_type& t = trees[i];
        // Pixels per metre at this depth: 88.7 at 10 metres with focal 887, so a trunk half a
        // metre wide is about 44 pixels across.
        const float ppm = f.view.focal / t.depth;
        const float x = forest_column(f, t.lateral, t.depth);
        const float base = ground_row(f.view, t.depth);
        const float w = t.width * ppm;
        const float haze = smoothstep(5.0f, 34.0f, t.depth) * 0.75f;
        const color air = air_at(f, x, base - 100.0f);
        // Its foot sits in its own shade.
        fill_sdf_soft(
            c, [=](float px, float py) { return sd_ellipse(px, py, x + w * 0.3f, base, w * 1.3f, w * 0.18f + 1.0f); },
            rgb(20, 22, 16, 0.5f * (1.0f - haze)), w * 0.4f, static_cast<int>(x - w * 2), static_cast<int>(base - w),
            static_cast<int>(x + w * 2.5f), static_cast<int>(base + w));
        paint_trunk(c, x, -40.0f, base, w, t.lean, haze, air, f.seed * 131u + static_cast<uint32_t>(i));
        // Moss, grass and a fern or two hide where it meets the ground.
        if (t.depth < 20.0f && !(x > 720 && base > 480)) {
            paint_grass_patch(c, x, base, w * 0.9f, std::max(2.0f, w * 0.08f), std::max(6.0f, w * 0.45f), 0.05f, 8,
                              f.seed * 7u + static_cast<uint32_t>(i));
            paint_fern(c, x + w * 0.55f, base + 2.0f, std::max(10.0f, w * 0.9f),
                       f.seed * 11u + static_cast<uint32_t>(i));
        }
    }
}

void paint_canopy(canvas& c, const forest_type& f, float bottom)
{
    rng r(f.seed + 20u);
    for (int row = 0; row < 3; ++row)
        for (float x = -80.0f + r.range(0.0f, 60.0f); x < c.w + 80.0f; x += r.range(70.0f, 130.0f)) {
            crown_type k;
            k.x = x;
            k.r = r.range(70.0f, 130.0f) - row * 12.0f;
            // Row 0 is painted first and sits highest and haziest; later rows hang 40 pixels lower
            // each and overlap it. With bottom 200 and radius 100, a row 0 centre is at 60 before
            // the random shift.
            k.y = bottom - k.r * 0.6f - (2 - row) * 40.0f + r.range(-30.0f, 20.0f);
            k.haze = 0.35f - row * 0.15f;
            k.haze_color = air_at(f, x, k.y);
            k.warmth = 0.35f + row * 0.2f;
            // x may be negative here; the conversion to unsigned wraps in a defined way, so the
            // seed stays repeatable.
            k.seed = f.seed * 17u + static_cast<uint32_t>(row * 1000 + static_cast<int>(x));
            paint_crown(c, k);
        }
}

void paint_light_shafts(canvas& c, const forest_type& f, const std::vector<light_shaft_type>& shafts)
{
    const float slope = 0.42f;  // the sun is low on the left: shafts slant down to the right
    const color sun = rgb(255, 226, 160);
    for (int py = 0; py < c.h; ++py) {
        const float y = py + 0.5f;
        for (int px = 0; px < c.w; ++px) {
            const float x = px + 0.5f;
            float glow = 0;
            for (const light_shaft_type& s : shafts) {
                // The centre moves 0.42 pixels right per row: a shaft starting at 100 is at 310 by
                // row 500. The width must not be zero, as the distance is divided by it.
                const float mid = s.x + y * slope;
                const float w = s.width * (1.0f + y / 900.0f);
                const float d = std::abs(x - mid) / w;
                if (d > 1.2f)
                    continue;
                const float dust = 0.65f + 0.35f * fbm(x / 40.0f, y / 90.0f, f.seed + 30u, 3);
                glow += (1.0f - smoothstep(0.3f, 1.1f, d)) * s.strength * dust;
            }
            if (glow <= 0)
                continue;
            // Part of the gain scales with the pixel itself, so bright places gain more than dark
            // ones. Red 0.5 with glow 0.2 becomes 0.5 + 0.12 + 0.04 = 0.66.
            color& p = c.px[static_cast<size_t>(py) * c.w + px];
            // Light adds to what is there (pixels are opaque, so premultiplied equals straight).
            p.r = std::min(1.0f, p.r + sun.r * glow * 0.6f + p.r * glow * 0.4f);
            p.g = std::min(1.0f, p.g + sun.g * glow * 0.6f + p.g * glow * 0.4f);
            p.b = std::min(1.0f, p.b + sun.b * glow * 0.6f + p.b * glow * 0.4f);
        }
    }
}

void paint_fern(canvas& c, float x, float y, float size, uint32_t seed)
{
    rng r(seed);
    const int fronds = 6 + static_cast<int>(r.unit() * 4.0f);
    for (int i = 0; i < fronds; ++i) {
        // Fronds fan out from the root, the back ones darker.
        const float a = -3.14159f * (0.12f + 0.76f * (static_cast<float>(i) + r.range(0.0f, 0.8f)) / fronds);
        const float len = size * r.range(0.7f, 1.05f);
        const float droop = r.range(0.35f, 0.6f);
        const float back = static_cast<float>(i % 2);
        const color base = mix(rgb(60, 104, 44), rgb(38, 70, 34), back * 0.6f);
        const int leaflets = 12;
        vec2 prev{x, y};
        for (int k = 1; k <= leaflets; ++k) {
            const float t = static_cast<float>(k) / leaflets;
            // Rows count downwards, so the negative angle points up and the squared term pulls the
            // frond down. With length 100 and droop 0.5 it sinks 12.5 pixels halfway and 50 at the
            // tip.
            const vec2 p{x + std::cos(a) * len * t, y + std::sin(a) * len * t + droop * len * t * t};
            stroke_line(c, prev, p, std::max(0.8f, size * 0.012f), darker(base, 0.2f));
            // Leaflets either side of the spine, shrinking to the tip.
            const float dx = p.x - prev.x, dy = p.y - prev.y;
            const float dl = std::sqrt(dx * dx + dy * dy) + 1e-3f;
            const float nx = -dy / dl, ny = dx / dl;
            const float ll = size * 0.16f * (1.0f - t * 0.85f);
            const float lit = clamp01(0.6f - nx * 0.3f + (1.0f - t) * 0.1f);
            const color leaf = mix(base, rgb(150, 176, 70), lit * 0.5f);
            // Half of the spine's direction is added to the sideways normal, so the leaflets slant
            // towards the tip.
            stroke_line(c, p, {p.x + (nx + dx / dl * 0.5f) * ll, p.y + (ny + dy / dl * 0.5f) * ll},
                        std::max(1.0f, ll * 0.35f), leaf);
            stroke_line(c, p, {p.x + (-nx + dx / dl * 0.5f) * ll, p.y + (-ny + dy / dl * 0.5f) * ll},
                        std::max(1.0f, ll * 0.35f), darker(leaf, 0.15f));
            prev = p;
        }
    }
}
