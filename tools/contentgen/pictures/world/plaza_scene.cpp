/*
 * Builds one 1024 × 768 picture from back to front, each layer covering part of what is already
 * there: sky and clouds, wood, meadow, path, plaza floor and its ring. A warm wash and a vignette
 * then tone the whole, and the nearest plants go on last. Ground layers share one view and one
 * scale in metres, sideways offset and depth, which is turned into columns and rows for painting
 * and back again for patterns. The function that maps plaza points to pixels uses the same
 * conversion, so its results land on the painted floor.
 */
#include "plaza_scene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "hex_mosaic.h"
#include "materials.h"
#include "meadow.h"
#include "paint_kit.h"
#include "plants.h"
#include "raster/noise.h"
#include "raster/rng.h"
#include "raster/shapes.h"
#include "sky.h"
#include "standing_stones.h"
#include "trees.h"

namespace {

const int width = 1024, height = 768;
// Seen from the top of the plaza's steps, so the inlay opens up.
const ground_view_type view{196, 887, 3.0f};
const float plaza_depth = 9.0f;    // metres to the plaza's middle
const float plaza_offset = -1.5f;  // and to the side, keeping the lower right quiet
const float wood_depth = 31.0f;    // where the trees begin
const float centre_x = 512;

// Inverse of column_of at the same depth. At z = 8.87 a metre spans 887 / 8.87 = 100 pixels, so
// column 612 lies 1 m right of the centre.
float lateral_of(float x, float z) { return (x - centre_x) / view.focal * z; }
float column_of(float lateral, float z) { return centre_x + lateral * view.focal / z; }

sky_type plaza_sky()
{
    sky_type s;
    s.horizon = view.horizon;
    s.sun_x = -1400;  // low behind us on the left
    s.sun_y = 240;
    s.sun_visible = 0;
    s.seed = 41;
    return s;
}

color meadow(float x, float y, uint32_t seed)
{
    const float z = ground_depth(view, y);
    // Under the trees the grass lies in their shade.
    const float shade = 1.0f - smoothstep(wood_depth - 4.0f, wood_depth + 2.0f, z) * 0.45f;
    // Full brightness up to 27 m, falling to 0.55 from 33 m on; halfway, at 30 m, the factor is
    // 0.775.
    return scaled(meadow_ground(view, ground_frame_type{0, centre_x, view.focal}, x, y, seed), shade);
}

void paint_plaza_floor(canvas& c)
{
    const float z_near = plaza_depth - plaza_radius, z_far = plaza_depth + plaza_radius;
    const int y0 = static_cast<int>(ground_row(view, z_far)) - 1;
    // The near depth is held at 2 m or more because rows run off to infinity as depth nears zero;
    // the canvas bottom then limits the loop.
    const int y1 = std::min(height - 1, static_cast<int>(ground_row(view, std::max(z_near, 2.0f))) + 1);
    for (int py = y0; py <= y1; ++py)
        for (int px = 0; px < width; ++px) {
            color acc{};
            float cov_sum = 0;
            // Four samples per pixel, at 0.25 and 0.75 each way; bit 0 of s picks the column, bit
            // 1 the row.
            for (int s = 0; s < 4; ++s) {
                const float x = px + 0.25f + 0.5f * (s & 1), y = py + 0.25f + 0.5f * (s >> 1);
                const float z = ground_depth(view, y);
                const float fp = ground_row_metres(view, z) * 0.5f;
                float cov = 0;
                const color k = plaza_floor(lateral_of(x, z) - plaza_offset, z - plaza_depth, fp, cov);
                acc = {acc.r + k.r * cov, acc.g + k.g * cov, acc.b + k.b * cov, 0};
                cov_sum += cov;
            }
            // Dividing by the summed cover, not by 4, keeps rim colours from darkening. With two
            // samples fully covered and two empty, the pixel gets the mean of the two at half
            // strength. The test also avoids dividing by zero.
            if (cov_sum > 0)
                blend_pixel(c, px, py, {acc.r / cov_sum, acc.g / cov_sum, acc.b / cov_sum, 1}, cov_sum / 4);
        }
}

// The path on from the plaza's far side into the wood.
void paint_path(canvas& c)
{
    const int y0 = static_cast<int>(ground_row(view, wood_depth + 8.0f));
    // Runs 0.3 m in under the plaza's rim, so the floor painted afterwards hides the joint.
    const int y1 = static_cast<int>(ground_row(view, plaza_depth + plaza_radius - 0.3f));
    for (int py = y0; py <= y1; ++py) {
        const float y = py + 0.5f;
        const float z = ground_depth(view, y);
        const float mid = column_of(plaza_offset + 0.15f * std::sin(z * 0.3f), z);
        const float w = 0.55f * view.focal / z;
        // Scans half as far again as the half-width w, leaving room for the ragged edge to bulge
        // outwards.
        for (int px = static_cast<int>(mid - w * 1.5f); px <= static_cast<int>(mid + w * 1.5f); ++px) {
            const float x = px + 0.5f;
            const float ragged = (fbm(lateral_of(x, z) / 0.3f, z / 0.5f, 61u, 4) - 0.5f) * 0.5f * w;
            const float d = std::abs(x - mid) - w - ragged;
            // d is in pixels, negative inside the path; cover is 0.5 on the edge and goes from
            // full to none within one pixel.
            const float cover = clamp01(0.5f - d);
            if (cover <= 0)
                continue;
            const float n = fbm(lateral_of(x, z) / 0.5f, z / 0.5f, 62u, 4);
            color k = mix(rgb(140, 108, 78), rgb(200, 166, 120), n);
            k = scaled(k, 1.0f - smoothstep(wood_depth - 4.0f, wood_depth + 3.0f, z) * 0.45f);
            blend_pixel(c, px, py, k, cover);
        }
    }
}

// crown_h is the height at which the crown starts, not the crown's own height.
struct tree_type {
    float lateral, depth, trunk_w, crown_r, crown_h;  // metres
    uint32_t seed;
};

void paint_wood(canvas& c, const sky_type& sky)
{
    const color air = sky_gradient(sky, 512, view.horizon - 30);
    // The dark backdrop runs about four rows below this; the meadow later starts at the same row
    // and covers the excess, leaving no gap.
    const float foot = ground_row(view, wood_depth + 1.0f);
    const float way_in = column_of(plaza_offset, wood_depth + 4.0f);
    // Deep in the wood: dark leaves and far trunks, a glow where the path goes through.
    fill_below(
        c, 0, width - 1, static_cast<int>(foot + 4),
        [&](float x) { return 120.0f + (fbm(x / 50.0f, 0.5f, 71u, 4) - 0.5f) * 70.0f; },
        [&](float x, float y) {
            const float trunks = smoothstep(0.45f, 0.75f, value_noise(x / 7.0f, 0.5f, 76u)) *
                                 smoothstep(150.0f, 230.0f, y);
            const float glow = std::exp(-std::pow((x - way_in) / 45.0f, 2.0f)) * smoothstep(foot - 110.0f, foot, y);
            color k = foliage_color(x, y, 14.0f, 0.9f, 77u);
            k = mix(k, rgb(16, 24, 24), trunks * 0.7f);
            k = mix(k, rgb(150, 150, 96), glow * 0.5f);
            return opaque(k);
        });
    std::vector<tree_type> trees;
    rng r(73u);
    for (int row = 0; row < 3; ++row)
        for (float lat = -36.0f + r.range(0.0f, 2.0f); lat < 32.0f; lat += r.range(3.0f, 4.6f) + row * 0.9f) {
            // Row 0 stands farthest back, from 39 m; row 2 is nearest, from 31 m.
            const float z = wood_depth + (2 - row) * 4.0f + r.range(0.0f, 2.5f);
            // Trees beside the path are kept, but their crowns start 1.6 m higher to open a way
            // in.
            const bool open = std::abs(lat - plaza_offset) < 2.2f + row * 0.3f;
            const float trunk_h = r.range(2.2f, 3.4f) + (open ? 1.6f : 0.0f);
            trees.push_back({lat, z, r.range(0.32f, 0.55f), r.range(3.2f, 4.8f) - row * 0.2f, trunk_h,
                             74u + static_cast<uint32_t>(trees.size())});
        }
    // Farthest first, so nearer trees overlap them. Seeds were stored beforehand, so sorting does
    // not change a tree's look.
    std::sort(trees.begin(), trees.end(), [](const tree_type& a, const tree_type& b) { return a.depth > b.depth; });
    for (const tree_type& t : trees) {
        const float px_per_m = view.focal / t.depth;
        const float base = ground_row(view, t.depth);
        const float x = column_of(t.lateral, t.depth);
        const float haze = smoothstep(wood_depth, wood_depth + 12.0f, t.depth) * 0.25f;
        // The trunk reaches 1 m above the crown's start, and the crown painted next covers its
        // top.
        paint_trunk(c, x, base - (t.crown_h + 1.0f) * px_per_m, base, t.trunk_w * px_per_m, 0.0f, haze + 0.1f,
                    rgb(36, 46, 40), t.seed);
        crown_type crown;
        crown.x = x + (grain(static_cast<int>(t.seed), 1, 75u) - 0.5f) * px_per_m;
        crown.y = base - (t.crown_h + t.crown_r * 0.8f) * px_per_m;
        crown.r = t.crown_r * px_per_m;
        crown.haze = haze;
        crown.haze_color = air;
        crown.warmth = 0.8f;
        crown.seed = t.seed + 100u;
        paint_crown(c, crown);
    }
}

}  // namespace

// Takes metres from the plaza's middle, v pointing away from the viewer. v must stay above -9,
// where depth reaches zero. For u = 1.5, v = 0 the sideways offset cancels and x is 512.
void plaza_scene_point(float u, float v, float& x, float& y)
{
    const float z = v + plaza_depth;
    x = column_of(u + plaza_offset, z);
    y = ground_row(view, z);
}

canvas paint_plaza_scene()
{
    const sky_type sky = plaza_sky();
    canvas c = make_canvas(width, height);
    paint_opaque(c, 0, height - 1, [&](float x, float y) { return sky_color(sky, x, y); });
    paint_clouds(c, sky, -100, 1124, 30, 140, 4, 380, 42u);
    paint_wood(c, sky);
    // The meadow up to the wood, then the wood's foot hidden in its own shade.
    fill_below(
        c, 0, width - 1, height - 1, [](float) { return ground_row(view, wood_depth + 1.0f); },
        [](float x, float y) { return meadow(x, y, 51u); });
    paint_path(c);
    paint_plaza_floor(c);
    paint_plaza_ring(c, view, centre_x, plaza_offset, plaza_depth, true);
    // The low sun's warmth washing in from the left, and the corners settling into shade.
    transform(c, [](color old, float x, float y) {
        // Strongest at the top left, 0.1, halved at the bottom left and nil at the right edge;
        // green and blue get less, which makes it orange.
        const float warm = 0.1f * (1.0f - x / width) * (1.0f - 0.5f * y / height);
        return color{clamp01(old.r + warm), clamp01(old.g + warm * 0.75f), clamp01(old.b + warm * 0.35f), old.a};
    });
    vignette(c, 0.3f, 0.6f, rgb(30, 34, 30));
    // Painted after the wash and vignette, so these plants keep their own colours.
    paint_grass_patch(c, 90, 740, 120, 30, 70, 0.25f, 14, 91u);
    paint_grass_patch(c, 300, 760, 80, 14, 50, 0.25f, 8, 92u);
    rng r(93u);
    for (int i = 0; i < 10; ++i) {
        const float fx = r.range(20.0f, 330.0f), fy = r.range(700.0f, 765.0f);
        paint_flower(c, fx, fy, 4.0f, i % 3 ? rgb(250, 244, 226) : rgb(248, 200, 96), 94u + i);
    }
    return c;
}
