#include "panorama_land.h"

#include <cmath>

#include "materials.h"
#include "meadow.h"
#include "plants.h"
#include "raster/rng.h"
#include "trees.h"
#include "panorama_geometry.h"
#include "raster/noise.h"
#include "sea_shore.h"

namespace {

// The headland across the bay: seen far off at the left of the shore view and close at the
// right of the cliff path; strip columns from 5000 on are counted from the strip's end.
const point_type headland_points[] = {{-1144, 342}, {-940, 318}, {-760, 286}, {-600, 268}, {-420, 262},
                                      {-250, 272}, {-100, 288}, {60, 292},   {180, 298},  {300, 310},
                                      {420, 326},  {500, 336},  {570, 342}};
const point_type islet_points[] = {{1740, 343}, {1772, 336}, {1800, 331}, {1826, 329}, {1850, 333},
                                   {1880, 339}, {1905, 343}};
const point_type hills_points[] = {{2780, 343}, {2950, 328}, {3150, 318}, {3400, 306}, {3700, 298},
                                   {4000, 290}, {4300, 276}, {4600, 266}, {4900, 272}, {5150, 290},
                                   {5350, 312}, {5500, 332}, {5600, 343}};
const point_type wood_points[] = {{4080, 372}, {4200, 318}, {4330, 288}, {4500, 276}, {4700, 270},
                                  {4900, 274}, {5080, 286}, {5220, 310}, {5330, 350}, {5400, 376}};
const point_type meadow_points[] = {{4040, 380}, {4300, 374}, {4700, 372}, {5000, 371}, {5200, 366},
                                    {5400, 358}, {5600, 352}, {5760, 348}};

// The near edge of the cliff path (scene 37), as a column for each row below the horizon.
const point_type cliff_edge_points[] = {{352, 5740}, {380, 5712}, {430, 5690}, {520, 5720}, {640, 5776},
                                        {768, 5836}};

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
        // A grassy cap over a rock face that catches the low sun.
        const float cap_depth = 0.06f + 0.05f * fbm(hx / 25.0f, 0.0f, 77u, 3);
        const float cap = 1.0f - smoothstep(cap_depth - 0.02f, cap_depth + 0.02f, below);
        const float gully = fbm(hx / 7.0f, y / 60.0f, 78u, 4);
        const float facet = fbm(hx / 26.0f, y / 22.0f, 80u, 3);
        const float slope = slope_of(headland_points, 13, hx);
        const float light = clamp01(0.62f - slope * 2.2f + (facet - 0.5f) * 0.7f - smoothstep(0.55f, 0.8f, gully) * 0.35f);
        const float strata = 0.5f + 0.5f * std::sin(y / 3.2f + facet * 6.0f);
        color rock = mix(rgb(112, 96, 98), rgb(222, 182, 140), light);
        rock = scaled(rock, 0.94f + strata * 0.08f);
        const color grass = mix(rgb(64, 90, 56), rgb(156, 158, 84), clamp01(light + 0.1f));
        color c = mix(rock, grass, cap);
        // Dark wet rock and the surf at its foot.
        const float wet = smoothstep(0.86f, 0.95f, below);
        c = mix(c, rgb(70, 66, 74), wet * 0.6f);
        const float foam = smoothstep(foot - height * 0.05f - 1.5f, foot, y) *
                           smoothstep(0.35f, 0.6f, fbm(hx / 5.0f, y / 3.0f, 79u, 3));
        c = mix(c, rgb(244, 240, 230), foam * 0.85f);
        const float far = hx < 0 ? mixf(0.22f, 0.5f, clamp01((hx + 1144.0f) / 1144.0f) * clamp01((hx + 1144.0f) / 1144.0f))
                                 : 0.55f;
        const color out = hazed(c, sky, x, far);
        return with_alpha(out, cover_of(y - foot - 0.5f));
    };
    fill_below(strip, 0, 600, static_cast<int>(beach_view.horizon + 3), top, paint_fn);
    fill_below(strip, 5000, strip_w - 1, static_cast<int>(beach_view.horizon + 72), top, paint_fn);
}

void paint_islet(canvas& strip, const sky_type& sky)
{
    fill_below(strip, 1735, 1910, static_cast<int>(beach_view.horizon + 1),
               [](float x) { return curve_at(islet_points, 7, x); },
               [&](float x, float y) {
                   const float light = clamp01(0.65f - slope_of(islet_points, 7, x) * 3.0f);
                   const color c = mix(rgb(88, 104, 104), rgb(170, 150, 130), light);
                   return hazed(c, sky, x, 0.55f + 0.1f * smoothstep(320.0f, 342.0f, y));
               });
}

void paint_hills(canvas& strip, const sky_type& sky)
{
    fill_below(strip, 2760, 5620, 420, [](float x) { return curve_at(hills_points, 13, x); },
               [&](float x, float y) {
                   const float n = fbm(x / 60.0f, y / 14.0f, 81u, 4);
                   const float light = clamp01(0.5f - slope_of(hills_points, 13, x) * 4.0f + (n - 0.5f) * 0.5f);
                   const color c = mix(rgb(58, 86, 70), rgb(138, 146, 96), light);
                   // Behind the sea the hills end at the horizon; inland they reach the meadow.
                   const float a = x < 4300.0f ? 1.0f - smoothstep(beach_view.horizon + 1.0f, beach_view.horizon + 3.0f, y) : 1.0f;
                   return with_alpha(hazed(c, sky, x, 0.5f), a);
               });
}

void paint_wood(canvas& strip, const sky_type& sky)
{
    // A dark band under the crowns, then three rows of crowns, the far ones hazier.
    fill_below(strip, 4120, 5360, 384, [](float x) { return curve_at(wood_points, 10, x) + 22.0f; },
               [&](float x, float y) {
                   const float trunks = smoothstep(0.5f, 0.8f, value_noise(x / 5.0f, 0.5f, 92u));
                   const color c = mix(rgb(34, 52, 40), rgb(22, 26, 30), trunks * 0.6f);
                   return hazed(c, sky, x, 0.3f * (1.0f - smoothstep(330.0f, 372.0f, y)));
               });
    const color air = sky_gradient(sky, 4600, beach_view.horizon - 20.0f);
    for (int row = 0; row < 3; ++row) {
        rng r(900u + static_cast<uint32_t>(row));
        const float spacing = 30.0f + row * 8.0f;
        for (float x = 4110.0f + r.range(0.0f, 20.0f); x < 5390.0f; x += spacing * r.range(0.75f, 1.2f)) {
            const float top = curve_at(wood_points, 10, x);
            if (top > 366.0f)
                continue;
            const float rad = (14.0f + row * 7.0f) * r.range(0.8f, 1.25f) * (0.75f + 0.25f * (372.0f - top) / 100.0f);
            const float cy = top + rad * (0.9f + row * 0.55f) + r.range(-4.0f, 4.0f);
            crown_type crown;
            crown.x = x;
            crown.y = cy;
            crown.r = rad;
            crown.haze = 0.42f - row * 0.13f;
            crown.haze_color = air;
            crown.warmth = 0.8f;
            crown.seed = 920u + static_cast<uint32_t>(x);
            paint_crown(strip, crown);
        }
    }
}

color meadow_color(float x, float y, uint32_t seed)
{
    return meadow_ground(beach_view, x, y, 0.0f, seed);
}

float cliff_edge_x(float y) { return curve_at(cliff_edge_points, 6, y); }

void paint_meadow(canvas& strip)
{
    auto top = [](float x) {
        return curve_at(meadow_points, 8, x) + (fbm(x / 50.0f, 2.0f, 95u, 3) - 0.5f) * 4.0f;
    };
    fill_below(strip, 4040, 5960, view_h - 1, top, [&](float x, float y) {
        color c = meadow_color(x, y, 96u);
        // Sandy where the meadow meets the dunes.
        const float sandy = 1.0f - smoothstep(4150.0f, 4450.0f, x + (fbm(x / 80.0f, y / 30.0f, 97u, 3) - 0.5f) * 200.0f);
        c = mix(c, dry_sand(beach_view, x, y, 0.8f, 98u), sandy * 0.7f);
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

} // namespace

void paint_far_land(canvas& strip, const sky_type& sky)
{
    paint_headland(strip, sky);
    paint_islet(strip, sky);
    paint_hills(strip, sky);
    paint_wood(strip, sky);
}

void paint_near_land(canvas& strip)
{
    paint_meadow(strip);
}

float cliff_edge_column(float y) { return cliff_edge_x(y); }
