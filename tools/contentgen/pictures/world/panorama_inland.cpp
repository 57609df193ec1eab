/*
 * Adds the walkable ground of the last two views to a strip that already holds its background: an
 * earth path through a round plaza, and a cliff path with roped posts, bushes and flowers. Screen
 * rows are turned into distances through beach_view, and sizes in metres become pixels by focal /
 * z. Things are blended on in call order with no depth test, so the sequence inside each view
 * painter decides what overlaps what. Fixed seeds keep the result repeatable.
 */
#include "panorama_inland.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "hex_mosaic.h"
#include "materials.h"
#include "panorama_geometry.h"
#include "panorama_land.h"
#include "plants.h"
#include "raster/noise.h"
#include "raster/rng.h"
#include "raster/shapes.h"
#include "standing_stones.h"
#include "trees.h"

namespace {

// Column 4608 of 6144, a heading of 270 degrees.
const float inland_centre = view_x(4) + 512.0f;  // straight ahead in scene 36
const float plaza_depth = 14.0f;                 // metres from the standpoint to the plaza's middle
const float focal = beach_view.focal;

// This and column_of undo each other at the same z, which must be positive. At 14 m one metre
// spans 887 / 14, about 63 columns.
float lateral_of(float x, float z, float centre) { return (x - centre) / focal * z; }
float column_of(float lateral, float z, float centre) { return centre + lateral * focal / z; }

// The path's middle, in metres to the side of straight ahead, by distance.
float path_middle(float z) { return -0.25f + 0.35f * std::sin(z * 0.32f + 0.6f); }

// Earth of a path; `across` is -1..1 from one edge to the other, the middle trodden darker.
color path_color(float x, float y, float z, float across, uint32_t seed)
{
    // A pixel covers more ground in depth than sideways once z exceeds the eye height of 1.6 m: at
    // 14 m it is 0.138 m against 0.016 m. The larger value drives the noise filter, so the far
    // path does not shimmer.
    const float fp = std::max(ground_row_metres(beach_view, z), z / focal);
    const ground_point_type g = ground_point(panorama_frame, x, z);
    // The footprint is divided by the same scale as the coordinates, because filtered_fbm expects
    // it in noise units.
    const float n = filtered_fbm(g.u / 0.6f, g.v / 0.6f, seed, 5, fp / 0.6f);
    const float fine = filtered_fbm(g.u / 0.12f, g.v / 0.12f, seed + 1u, 3, fp / 0.12f);
    color c = mix(rgb(150, 118, 84), rgb(214, 180, 132), n);
    c = scaled(c, 0.92f + 0.16f * fine);
    c = mix(c, rgb(128, 98, 72), (1.0f - smoothstep(0.0f, 0.6f, std::abs(across))) * 0.25f);
    // Pebble cells are two columns by one and a half rows on the screen at whatever distance, so
    // they are faded in between rows 450 and 700 and stay out of the far path.
    const float pebble = smoothstep(0.93f, 0.98f,
                                    grain(static_cast<int>(x / 2), static_cast<int>(y / 1.5f), seed + 3u)) *
                         smoothstep(450.0f, 700.0f, y);
    c = mix(c, rgb(226, 214, 196), pebble * 0.6f);
    return opaque(tinted(c, rgb(255, 240, 222)));
}

// Trodden earth between two distances, `half` metres either side of path_middle, with the
// meadow nibbling at its edges.
void paint_path(canvas& strip, float centre, float z_near, float z_far, float half, uint32_t seed)
{
    // The far end gives the upper row. For z_far = 44 that is row 372; a z_near of 3 would land on
    // row 813 and is cut to the last row.
    const int y0 = static_cast<int>(ground_row(beach_view, z_far)),
              y1 = std::min(view_h - 1, static_cast<int>(ground_row(beach_view, z_near)));
    for (int py = y0; py <= y1; ++py) {
        const float y = py + 0.5f;
        const float z = ground_depth(beach_view, y);
        const float px_per_m = focal / z;
        const float mid = column_of(path_middle(z), z, centre);
        const float w = half * px_per_m;
        // With noise in 0..1 the ragged edge shifts by at most a quarter of w, so 1.4 w and two
        // spare pixels hold the whole path.
        const int x0 = static_cast<int>(mid - w * 1.4f - 2), x1 = static_cast<int>(mid + w * 1.4f + 2);
        for (int px = x0; px <= x1; ++px) {
            const float x = px + 0.5f;
            const ground_point_type g = ground_point(panorama_frame, x, z);
            const float ragged = (fbm(g.u / 0.6f, g.v / 0.6f, seed + 7u, 4) - 0.5f) * 0.5f * half * px_per_m;
            // Distance to the ragged edge in columns, negative inside; the next line turns it into
            // a one-pixel soft edge.
            const float d = std::abs(x - mid) - w - ragged;
            const float cover = clamp01(0.5f - d);
            if (cover <= 0)
                continue;
            // Grass shadow along the edges.
            color c = path_color(x, y, z, (x - mid) / std::max(w, 1.0f), seed);
            c = scaled(c, 1.0f - 0.18f * smoothstep(-w * 0.25f, 0.0f, d));
            // Dissolves the far tenth of the path: with z_far = 44 it is solid up to 39.6 m and
            // gone at 44 m.
            const float fade = smoothstep(z_far, z_far * 0.9f, z);
            blend_pixel(strip, px, py, c, cover * fade);
        }
    }
}

// Scans the rows and columns that enclose the plaza and lets the cover from plaza_floor cut out
// its shape. The radius must stay below plaza_depth, or the near edge would have no row on the
// screen.
void paint_plaza(canvas& strip)
{
    const float z_near = plaza_depth - plaza_radius, z_far = plaza_depth + plaza_radius;
    const int y0 = static_cast<int>(ground_row(beach_view, z_far)) - 1;
    const int y1 = static_cast<int>(ground_row(beach_view, z_near)) + 1;
    for (int py = y0; py <= y1; ++py) {
        const float zc = ground_depth(beach_view, py + 0.5f);
        const float half_w = plaza_radius * focal / zc + 4;
        for (int px = static_cast<int>(inland_centre - half_w); px <= static_cast<int>(inland_centre + half_w); ++px) {
            // Four samples a pixel: the little stones are finer than the picture.
            color acc{};
            float cov_sum = 0;
            for (int s = 0; s < 4; ++s) {
                const float x = px + 0.25f + 0.5f * (s & 1), y = py + 0.25f + 0.5f * (s >> 1);
                const float z = ground_depth(beach_view, y);
                // Samples lie half a row apart, so each stands for half a row of ground.
                const float fp = ground_row_metres(beach_view, z) * 0.5f;
                float cov = 0;
                const color c = plaza_floor(lateral_of(x, z, inland_centre), z - plaza_depth, fp, cov);
                // Colours are weighted by cover and divided by its sum below, so empty samples do
                // not darken the rim. Two full samples out of four give the mean of those two at
                // half alpha.
                acc = {acc.r + c.r * cov, acc.g + c.g * cov, acc.b + c.b * cov, 0};
                cov_sum += cov;
            }
            if (cov_sum <= 0)
                continue;
            blend_pixel(strip, px, py, {acc.r / cov_sum, acc.g / cov_sum, acc.b / cov_sum, 1}, cov_sum / 4);
        }
    }
}

// Here y is the foot of the bush: the shadow lies on that row, shifted right, and the crown is
// centred 0.7 r above it and painted last.
void paint_bush(canvas& strip, float x, float y, float r, uint32_t seed)
{
    fill_sdf_soft(
        strip, [=](float px, float py) { return sd_ellipse(px, py, x + r * 0.4f, y, r * 1.1f, r * 0.22f); },
        rgb(40, 54, 30, 0.4f), r * 0.3f, static_cast<int>(x - r * 2), static_cast<int>(y - r),
        static_cast<int>(x + r * 2), static_cast<int>(y + r));
    crown_type c;
    c.x = x;
    c.y = y - r * 0.7f;
    c.r = r;
    c.seed = seed;
    c.warmth = 0.9f;
    c.haze_color = rgb(206, 190, 160);
    c.haze = 0.1f;
    paint_crown(strip, c);
}

void paint_plaza_view(canvas& strip)
{
    const float x0 = view_x(4);
    // Both paths run about half a metre under the plaza's rim, so no meadow shows between them;
    // the floor painted later covers the overlap.
    paint_path(strip, inland_centre, plaza_depth + plaza_radius - 0.5f, 44.0f, 0.45f, 801u);
    paint_path(strip, inland_centre, 3.0f, plaza_depth - plaza_radius + 0.6f, 0.8f, 802u);
    paint_bush(strip, x0 + 96, 424, 44, 811u);
    paint_bush(strip, x0 + 168, 410, 26, 812u);
    paint_bush(strip, x0 + 930, 412, 30, 813u);
    // The ring is painted in two passes around the floor: this one can be covered by the paving,
    // while the second lies over it.
    paint_plaza_ring(strip, beach_view, inland_centre, 0.0f, plaza_depth, true);
    paint_plaza(strip);
    paint_plaza_ring(strip, beach_view, inland_centre, 0.0f, plaza_depth, false);
    paint_grass_patch(strip, x0 + 130, 700, 120, 40, 60, 0.25f, 16, 821u);
    paint_grass_patch(strip, x0 + 250, 560, 70, 18, 34, 0.25f, 9, 822u);
    paint_grass_patch(strip, x0 + 760, 500, 60, 12, 26, 0.25f, 7, 823u);
    rng r(830u);
    for (int i = 0; i < 14; ++i) {
        const float fx = x0 + r.range(20.0f, 300.0f), fy = r.range(560.0f, 760.0f);
        // Flowers grow with nearness, from 3.4 at row 560 to 7.4 at row 760.
        paint_flower(strip, fx, fy, 3.0f + (fy - 540.0f) * 0.02f, i % 3 ? rgb(250, 244, 226) : rgb(248, 200, 96),
                     840u + i);
    }
}

// The cliff path: its middle column and half width by row.
const point_type cliff_path_points[] = {{356, 585}, {370, 570}, {400, 548}, {460, 515},
                                        {540, 485}, {640, 455}, {768, 430}};

void paint_cliff_view(canvas& strip)
{
    const float x0 = view_x(5);
    for (int py = 352; py < view_h; ++py) {
        const float y = py + 0.5f;
        // The points are keyed by row: their x is the screen row and their y the column within
        // this view.
        const float mid = x0 + curve_at(cliff_path_points, 7, y);
        // A pixel scale of (y - horizon) / 1.6 per metre makes this a constant half width of 0.48
        // m.
        const float w = (y - beach_view.horizon) * 0.3f;
        // The path lies at the walker's feet, so its distance comes from beach_view's 1.6 m eye
        // height, not the 28 m of cliff_view, which is for the sea.
        const float z = ground_depth(beach_view, y);
        for (int px = static_cast<int>(mid - w * 1.5f); px <= static_cast<int>(mid + w * 1.5f); ++px) {
            const float x = px + 0.5f;
            const ground_point_type g = ground_point(panorama_frame, x, z);
            const float ragged = (fbm(g.u / 0.5f, g.v / 0.5f, 851u, 4) - 0.5f) * 0.45f * w;
            const float d = std::abs(x - mid) - w - ragged;
            const float cover = clamp01(0.5f - d) * smoothstep(352.0f, 362.0f, y);
            if (cover <= 0)
                continue;
            color c = path_color(x, y, z, (x - mid) / std::max(w, 1.0f), 852u);
            c = scaled(c, 1.0f - 0.18f * smoothstep(-w * 0.25f, 0.0f, d));
            blend_pixel(strip, px, py, c, cover);
        }
    }
    // Posts with a rope keep walkers off the edge.
    const float rows[] = {372, 386, 408, 440, 492, 580};
    std::vector<vec2> tops;
    // Rows run from far to near, so nearer posts cover farther ones and tops is already in order
    // for the rope.
    for (float y : rows) {
        // The same scale gives a post of 0.72 m: at row 440 it is 45 pixels tall.
        const float h = (y - beach_view.horizon) * 0.45f;
        const float x = cliff_edge_column(y) - (y - beach_view.horizon) * 0.3f;
        const float w = std::max(2.0f, h * 0.11f);
        fill_sdf_soft(
            strip, [=](float px, float py) { return sd_ellipse(px, py, x + w, y, w * 1.6f, w * 0.4f + 1); },
            rgb(40, 50, 30, 0.4f), w, static_cast<int>(x - w * 3), static_cast<int>(y - w * 2),
            static_cast<int>(x + w * 4), static_cast<int>(y + w * 2));
        fill_sdf(
            strip, [=](float px, float py) { return sd_box(px, py, x - w / 2, y - h, x + w / 2, y, w * 0.2f); },
            [=](float px, float py) {
                const float u = (px - x) / (w / 2);
                const color c = bark_color(px * 3, py, u, w * 2, 860u);
                return opaque(mix(c, rgb(170, 160, 150), 0.25f));
            },
            static_cast<int>(x - w), static_cast<int>(y - h - 2), static_cast<int>(x + w), static_cast<int>(y + 2));
        tops.push_back({x, y - h * 0.82f});
    }
    for (size_t i = 1; i < tops.size(); ++i) {
        std::vector<vec2> rope;
        const vec2 a = tops[i - 1], b = tops[i];
        // The factor 4t(1 - t) is 0 at both posts and 1 midway, so sag is the full drop in pixels.
        // Between the last two posts it is about 8.7.
        const float sag = (b.y - a.y) * 0.12f + 2.0f;
        for (int k = 0; k <= 12; ++k) {
            const float t = static_cast<float>(k) / 12.0f;
            rope.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + sag * 4 * t * (1 - t)});
        }
        stroke_polyline(strip, rope, std::max(1.2f, (b.y - beach_view.horizon) * 0.012f), rgb(176, 150, 110));
    }
    paint_grass_patch(strip, x0 + 150, 690, 140, 50, 56, 0.3f, 16, 871u);
    paint_grass_patch(strip, x0 + 220, 470, 90, 16, 26, 0.3f, 9, 872u);
    // Gorse in flower beside the path, and sea pinks along the edge.
    paint_bush(strip, x0 + 300, 452, 26, 873u);
    paint_bush(strip, x0 + 90, 520, 40, 874u);
    rng r(875u);
    for (int i = 0; i < 60; ++i) {
        const float y = r.range(380.0f, 740.0f);
        // The offset from the edge is in pixels at row 440 and scales with nearness, keeping the
        // flowers about 0.06 to 0.64 m from it.
        const float x = cliff_edge_column(y) - r.range(4.0f, 40.0f) * (y - beach_view.horizon) / 100.0f;
        // These seeds run from 876 to 935 and the next loop starts at 940, so more than 64 flowers
        // here would repeat seeds.
        paint_flower(strip, x, y, 1.5f + (y - beach_view.horizon) * 0.012f, rgb(236, 140, 170), 876u + i);
    }
    // Scattered over the area of the two bushes above, and painted after them so that the blossoms
    // lie on top.
    for (int i = 0; i < 40; ++i) {
        const float x = x0 + r.range(40.0f, 360.0f), y = r.range(440.0f, 560.0f);
        paint_flower(strip, x, y, 2.0f + (y - beach_view.horizon) * 0.01f, rgb(250, 206, 60), 940u + i);
    }
}

}  // namespace

void paint_inland(canvas& strip, const sky_type&)
{
    paint_plaza_view(strip);
    paint_cliff_view(strip);
}
