#include "panorama_land.h"

#include <cmath>

#include "materials.h"
#include "meadow.h"
#include "panorama_geometry.h"
#include "plants.h"
#include "raster/noise.h"
#include "raster/rng.h"
#include "raster/shapes.h"
#include "sea_shore.h"
#include "trees.h"

namespace {

// The headland across the bay: seen far off at the left of the shore view and close at the
// right of the cliff path; strip columns from 5000 on are counted from the strip's end.
const point_type headland_points[] = {{-1144, 342}, {-940, 318}, {-760, 286}, {-600, 268}, {-420, 262},
                                      {-250, 272},  {-100, 288}, {60, 292},   {180, 298},  {300, 310},
                                      {420, 326},   {500, 336},  {570, 342}};
const point_type islet_points[] = {{1740, 343}, {1772, 336}, {1800, 331}, {1826, 329},
                                   {1850, 333}, {1880, 339}, {1905, 343}};
const point_type hills_points[] = {{2780, 343}, {2950, 328}, {3150, 318}, {3400, 306}, {3700, 298},
                                   {4000, 290}, {4300, 276}, {4600, 266}, {4900, 272}, {5150, 290},
                                   {5350, 312}, {5500, 332}, {5600, 343}};
const point_type wood_points[] = {{4080, 372}, {4200, 318}, {4330, 288}, {4500, 276}, {4700, 270},
                                  {4900, 274}, {5080, 286}, {5220, 310}, {5330, 350}, {5400, 376}};
const point_type meadow_points[] = {{4040, 380}, {4300, 374}, {4700, 372}, {5000, 371},
                                    {5200, 366}, {5400, 358}, {5600, 352}, {5760, 348}};

// The near edge of the cliff path (scene 37), as a column for each row below the horizon.
const point_type cliff_edge_points[] = {{352, 5740}, {380, 5712}, {430, 5690}, {520, 5720}, {640, 5776}, {768, 5836}};

float headland_x(float x) { return x >= 5000.0f ? x - strip_w : x; }

float slope_of(const point_type* pts, int n, float x)
{
    return (curve_at(pts, n, x + 2.0f) - curve_at(pts, n, x - 2.0f)) / 4.0f;
}

// Far land dissolves into the evening air.
color hazed(color c, const sky_type& sky, float x, float amount)
{
    return opaque(mix(c, sky_gradient(sky, x, beach_view.horizon - 12.0f), amount));
}

// Row where the headland meets the sea: far away along the shore, nearer seen from the cliff.
float headland_foot(float hx)
{
    if (hx >= 0.0f)
        return beach_view.horizon + 2.0f;
    const float t = clamp01((hx + 1144.0f) / 1144.0f);
    return beach_view.horizon + 2.0f + 66.0f * std::pow(std::sin(3.14159f * t), 0.8f) * (1.0f - 0.35f * t);
}

void paint_headland(canvas& strip, const sky_type& sky)
{
    auto top = [](float x) { return curve_at(headland_points, 13, headland_x(x)); };
    auto paint_fn = [&](float x, float y) {
        const float hx = headland_x(x);
        const float t = top(x);
        const float foot = headland_foot(hx);
        if (y > foot + 1.0f)
            return color{};
        const float height = std::max(foot - t, 1.0f);
        const float below = (y - t) / height;  // 0 at the top .. 1 at the sea
        // A grassy cap with a ragged lower edge over a face of grey rock.
        const float cap_depth = 0.08f + 0.08f * fbm(hx / 18.0f, 0.0f, 77u, 3);
        const float cap = 1.0f - smoothstep(cap_depth - 0.015f, cap_depth + 0.015f, below);
        // Buttresses and gullies: broad upright facets, each turned its own way to the light.
        const float facet = fbm(hx / 55.0f, y / 200.0f, 80u, 3);
        const float gully = smoothstep(0.6f, 0.8f, fbm(hx / 9.0f, y / 90.0f, 78u, 3));
        const float slope = slope_of(headland_points, 13, hx);
        const float light = clamp01(0.4f + (facet - 0.5f) * 1.6f - slope * 1.5f - gully * 0.35f +
                                    (1.0f - below) * 0.15f);
        const float strata = 0.5f + 0.5f * std::sin(y / 2.4f + facet * 8.0f);
        color rock = mix(rgb(92, 88, 104), rgb(214, 186, 158), light);
        rock = scaled(rock, 0.95f + strata * 0.06f);
        const color grass = mix(rgb(60, 86, 52), rgb(150, 156, 82), clamp01(light + 0.2f));
        color c = mix(rock, grass, cap);
        // Dark wet rock and the surf at its foot.
        const float wet = smoothstep(0.84f, 0.94f, below);
        c = mix(c, rgb(64, 62, 72), wet * 0.65f);
        const float foam = smoothstep(foot - height * 0.06f - 1.5f, foot, y) *
                           smoothstep(0.35f, 0.6f, fbm(hx / 5.0f, y / 3.0f, 79u, 3));
        c = mix(c, rgb(244, 240, 230), foam * 0.85f);
        const float far = hx < 0
                              ? mixf(0.3f, 0.5f, clamp01((hx + 1144.0f) / 1144.0f) * clamp01((hx + 1144.0f) / 1144.0f))
                              : 0.55f;
        const color out = hazed(c, sky, x, far);
        return with_alpha(out, cover_of(y - foot - 0.5f));
    };
    fill_below(strip, 0, 600, static_cast<int>(beach_view.horizon + 3), top, paint_fn);
    fill_below(strip, 5000, strip_w - 1, static_cast<int>(beach_view.horizon + 72), top, paint_fn);
}

// A stack of rock standing off the headland, its top still green.
void paint_sea_stack(canvas& strip, const sky_type& sky, float x, float top, float foot, float w)
{
    auto shape = [=](float px, float py) {
        const float t = clamp01((py - top) / (foot - top));
        const float half = w * (0.38f + 0.14f * t) + (fbm(py / 9.0f, px / 50.0f, 120u, 3) - 0.5f) * w * 0.2f;
        return std::max(std::abs(px - x) - half, std::max(top - py + std::abs(px - x) * 0.3f, py - foot));
    };
    fill_sdf(
        strip, shape,
        [=](float px, float py) {
            const float u = (px - x) / (w * 0.5f);
            const float strata = 0.5f + 0.5f * std::sin(py / 2.6f + fbm(px / 8.0f, py / 20.0f, 121u, 3) * 5.0f);
            color c = mix(rgb(92, 88, 104), rgb(214, 190, 164), clamp01(0.72f - u * 0.6f));
            c = scaled(c, 0.92f + 0.1f * strata);
            c = mix(c, rgb(96, 126, 60), 1.0f - smoothstep(top + 3.0f, top + 7.0f, py));
            const float foam = smoothstep(foot - 4.0f, foot, py) * smoothstep(0.35f, 0.6f, fbm(px / 4.0f, py, 122u, 3));
            c = mix(c, rgb(244, 240, 232), foam * 0.8f);
            return hazed(c, sky, px, 0.28f);
        },
        static_cast<int>(x - w), static_cast<int>(top - 4), static_cast<int>(x + w), static_cast<int>(foot + 2));
}

void paint_islet(canvas& strip, const sky_type& sky)
{
    fill_below(
        strip, 1735, 1910, static_cast<int>(beach_view.horizon + 1),
        [](float x) { return curve_at(islet_points, 7, x); },
        [&](float x, float y) {
            const float light = clamp01(0.65f - slope_of(islet_points, 7, x) * 3.0f);
            const color c = mix(rgb(88, 104, 104), rgb(170, 150, 130), light);
            return hazed(c, sky, x, 0.55f + 0.1f * smoothstep(320.0f, 342.0f, y));
        });
}

void paint_hills(canvas& strip, const sky_type& sky)
{
    fill_below(
        strip, 2760, 5620, 420, [](float x) { return curve_at(hills_points, 13, x); },
        [&](float x, float y) {
            const float n = fbm(x / 60.0f, y / 14.0f, 81u, 4);
            const float light = clamp01(0.5f - slope_of(hills_points, 13, x) * 4.0f + (n - 0.5f) * 0.5f);
            color c = mix(rgb(58, 86, 70), rgb(138, 146, 96), light);
            // Copses and hedges over the far fields, softened by the distance.
            const float copse = smoothstep(0.58f, 0.7f, fbm(x / 30.0f, y / 6.0f, 82u, 3));
            c = mix(c, rgb(48, 70, 56), copse * 0.4f);
            // Behind the sea the hills end at the horizon; inland they reach the meadow.
            const float a = x < 4300.0f ? 1.0f - smoothstep(beach_view.horizon + 1.0f, beach_view.horizon + 3.0f, y)
                                        : 1.0f;
            return with_alpha(hazed(c, sky, x, 0.6f), a);
        });
}

void paint_wood(canvas& strip, const sky_type& sky)
{
    const color air = sky_gradient(sky, 4600, beach_view.horizon - 20.0f);
    // The wood's shade: a dark mass under the crowns, with trunks showing near the ground.
    fill_below(
        strip, 4110, 5370, 384, [](float x) { return curve_at(wood_points, 10, x) + 10.0f; },
        [&](float x, float y) {
            const float trunks = smoothstep(0.5f, 0.8f, value_noise(x / 4.0f, 0.5f, 92u)) *
                                 smoothstep(345.0f, 365.0f, y);
            color c = foliage_color(x, y, 9.0f, 0.85f, 93u);
            c = mix(c, rgb(24, 28, 30), trunks * 0.6f);
            return hazed(c, sky, x, 0.3f * (1.0f - smoothstep(330.0f, 372.0f, y)));
        });
    // Crowns of many sizes, crowding each other; the back rows hazier.
    for (int row = 0; row < 4; ++row) {
        rng r(900u + static_cast<uint32_t>(row));
        for (float x = 4100.0f + r.range(0.0f, 20.0f); x < 5390.0f; x += r.range(10.0f, 26.0f)) {
            const float top = curve_at(wood_points, 10, x);
            if (top > 362.0f)
                continue;
            const float rad = r.range(9.0f, 24.0f) * (0.8f + 0.25f * row) * (0.7f + 0.3f * (372.0f - top) / 100.0f);
            const float cy = top + rad * (0.5f + row * 0.55f) + r.range(-6.0f, 6.0f);
            if (cy - rad > 366.0f)
                continue;
            crown_type crown;
            crown.x = x;
            crown.y = cy;
            crown.r = rad;
            crown.haze = 0.45f - row * 0.1f;
            crown.haze_color = air;
            crown.warmth = 0.7f + 0.1f * row;
            crown.seed = 920u + static_cast<uint32_t>(x) + row * 7u;
            paint_crown(strip, crown);
        }
    }
}

color meadow_color(float x, float y, uint32_t seed) { return meadow_ground(beach_view, panorama_frame, x, y, seed); }

float cliff_edge_x(float y) { return curve_at(cliff_edge_points, 6, y); }

void paint_meadow(canvas& strip)
{
    auto top = [](float x) { return curve_at(meadow_points, 8, x) + (fbm(x / 50.0f, 2.0f, 95u, 3) - 0.5f) * 4.0f; };
    fill_below(strip, 4040, 5960, view_h - 1, top, [&](float x, float y) {
        color c = meadow_color(x, y, 96u);
        // Sandy where the meadow meets the dunes.
        // Where the dunes end the grass grows in patches over the sand.
        const ground_point_type g = ground_point(panorama_frame, x, ground_depth(beach_view, y));
        const float patches = fbm(g.u / 0.9f, g.v / 0.9f, 97u, 4) - 0.5f;
        const float sandy = 1.0f - smoothstep(-0.05f, 0.05f, (x - 4380.0f) / 700.0f + patches * 1.1f);
        if (sandy > 0.0f)
            c = mix(c, dry_sand(beach_view, panorama_frame, x, y, 0.8f, 98u), sandy * 0.9f);
        // The cliff top ends at its edge; a strip of bare rock shows on the lip.
        const float edge = cliff_edge_x(y);
        const float past = x - edge;
        if (past > -1.0f - (y - 340.0f) * 0.06f) {
            const float lip_w = 1.0f + (y - 340.0f) * 0.06f;
            const float rock_t = clamp01((past + lip_w) / lip_w);
            c = mix(c, stone_color(x, y * 2.0f, 9.0f, 0.7f - rock_t * 0.4f, 99u), clamp01(rock_t * 1.4f));
        }
        // Fades in from the sand where the dunes end.
        const float from_dunes = smoothstep(4040.0f, 4300.0f, x + (fbm(x / 40.0f, y / 25.0f, 94u, 3) - 0.5f) * 160.0f);
        return with_alpha(c, cover_of(past - 0.5f) * from_dunes);
    });
}

}  // namespace

void paint_far_land(canvas& strip, const sky_type& sky)
{
    paint_headland(strip, sky);
    paint_sea_stack(strip, sky, view_x(5) + 880, 318, 384, 46);
    paint_islet(strip, sky);
    paint_hills(strip, sky);
    paint_wood(strip, sky);
}

void paint_near_land(canvas& strip) { paint_meadow(strip); }

float cliff_edge_column(float y) { return cliff_edge_x(y); }
