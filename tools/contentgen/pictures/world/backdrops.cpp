#include "backdrops.h"

#include <cmath>

#include "materials.h"
#include "paint_kit.h"
#include "raster/noise.h"
#include "raster/shapes.h"
#include "sky.h"
#include "trees.h"

namespace {

const int width = 1024, height = 768;

// The island at dusk, seen from the sea: a silhouette of hills and woods against the afterglow.
const float title_horizon = 500;
const point_type island_points[] = {{130, 502}, {190, 486}, {250, 470}, {330, 430}, {400, 404}, {470, 392},
                                    {540, 376}, {600, 384}, {660, 398}, {720, 420}, {790, 452}, {860, 478},
                                    {920, 494}, {960, 502}};

float island_top(float x)
{
    const float base = curve_at(island_points, 14, x);
    // Tree tops along the ridge.
    const float crowns = std::abs(std::sin(x / 9.0f + std::sin(x / 31.0f))) * 5.0f + (fbm(x / 25.0f, 0.5f, 201u, 3) - 0.5f) * 9.0f;
    return base - crowns * smoothstep(title_horizon, title_horizon - 40.0f, base);
}

color dusk_sky(const sky_type& sky, float x, float y)
{
    // A dimmer, deeper version of the island's evening sky.
    const color c = sky_color(sky, x, y);
    const float t = clamp01(y / title_horizon);
    const color deep = mix(rgb(26, 36, 78), rgb(60, 58, 104), t);
    return opaque(mix(deep, c, 0.35f + 0.45f * t * t));
}

} // namespace

canvas paint_title_backdrop()
{
    sky_type sky;
    sky.horizon = title_horizon;
    sky.sun_x = 560;
    sky.sun_y = 470;  // just set behind the island
    sky.sun_visible = 0;
    sky.seed = 23;
    canvas c = make_canvas(width, height);
    paint_opaque(c, 0, height - 1, [&](float x, float y) {
        if (y < title_horizon)
            return dusk_sky(sky, x, y);
        // The sea: the afterglow mirrored in long ripples, darker towards us.
        const float yy = y - title_horizon;
        const float z = 1.6f * 887.0f / std::max(yy, 0.5f);
        const float along = (x - 512.0f) / 887.0f * z;
        const float fp = std::max(z / 887.0f, z * z / 1419.0f);
        const float wave = filtered_fbm(along / 6.0f, z / 1.2f, 211u, 5, std::max(fp / 1.2f, z / 887.0f / 6.0f));
        color k = dusk_sky(sky, x, title_horizon - 8.0f - yy * 0.7f);
        k = mix(k, rgb(20, 44, 66), clamp01(0.35f + yy / 300.0f + (wave - 0.5f) * 0.8f));
        const float path = std::exp(-std::pow((x - 560.0f) / (40.0f + yy * 0.9f), 2.0f));
        const float spark = smoothstep(0.55f, 0.75f, filtered_fbm(along / 0.8f, z / 0.2f, 212u, 3, std::max(fp / 0.2f, z / 887.0f / 0.8f)));
        k = mix(k, rgb(250, 190, 140), path * spark * (1.0f - smoothstep(0.0f, 220.0f, yy)) * 0.7f);
        return opaque(k);
    });
    paint_clouds(c, sky, -100, 1124, 90, 330, 6, 420, 213u);
    // Far headland to the left, hazy.
    fill_below(c, 0, 260, static_cast<int>(title_horizon + 1),
               [](float x) { return title_horizon - 34.0f * std::exp(-std::pow((x - 60.0f) / 120.0f, 2.0f)) - 4.0f; },
               [](float, float) { return rgb(96, 76, 104); });
    // The island, dark against the glow, with a rim of light along its ridge.
    fill_below(c, 120, 970, static_cast<int>(title_horizon + 3), island_top, [](float x, float y) {
        const float below = y - island_top(x);
        const float rim = std::exp(-below / 3.0f) * 0.6f;
        const float tone = fbm(x / 40.0f, y / 20.0f, 214u, 4);
        color k = mix(rgb(34, 44, 58), rgb(52, 60, 70), tone);
        k = mix(k, rgb(230, 150, 120), rim);
        // A few warm windows of the village by the shore.
        return opaque(k);
    });
    // Lights on the island: the plaza's lamp high on the ridge and two cottages by the water.
    const vec2 lights[] = {{548, 392}, {300, 478}, {330, 486}, {770, 472}};
    for (const vec2& l : lights) {
        fill_sdf_soft(c, [=](float x, float y) { return sd_circle(x, y, l.x, l.y, 1.0f); }, rgb(255, 210, 130, 0.5f), 7.0f,
                      static_cast<int>(l.x - 10), static_cast<int>(l.y - 10), static_cast<int>(l.x + 10), static_cast<int>(l.y + 10));
        fill_circle(c, l.x, l.y, 1.4f, rgb(255, 236, 180));
    }
    // The island mirrored on the water.
    fill_below(c, 120, 970, height - 1, [](float) { return title_horizon + 3.0f; }, [&](float x, float y) {
        const float mirror = 2.0f * title_horizon - y + (fbm(x / 20.0f, y / 3.0f, 215u, 3) - 0.5f) * 8.0f;
        const float inside = smoothstep(island_top(x) - 2.0f, island_top(x) + 2.0f, mirror);
        return rgb(24, 36, 50, inside * 0.55f * (1.0f - smoothstep(title_horizon, title_horizon + 90.0f, y)));
    });
    // Darker towards the edges, so words and creatures stand out.
    vignette(c, 0.75f, 0.35f, rgb(14, 14, 32));
    return c;
}

namespace {

color table_wood(float x, float y)
{
    // Broad planks running across, lit from the left.
    const float plank = std::floor(y / 128.0f);
    const float g = fbm(x / 160.0f + plank * 7.0f, y / 9.0f, 221u + static_cast<uint32_t>(plank), 5);
    color k = mix(rgb(70, 40, 24), rgb(132, 84, 48), g);
    const float seam = 1.0f - smoothstep(0.0f, 3.0f, std::min(std::fmod(y, 128.0f), 128.0f - std::fmod(y, 128.0f)));
    k = mix(k, rgb(36, 20, 12), seam * 0.8f);
    return opaque(tinted(k, mix(rgb(150, 130, 130), rgb(255, 236, 210), clamp01(1.1f - x / 1300.0f))));
}

color parchment(float x, float y, float page_x0, float page_x1, bool left)
{
    const float n = fbm(x / 90.0f, y / 90.0f, left ? 231u : 232u, 5);
    const float fibre = fbm(x / 6.0f, y / 40.0f, 233u, 3);
    color k = mix(rgb(236, 220, 184), rgb(248, 238, 210), n);
    k = scaled(k, 0.97f + fibre * 0.05f);
    // The page curves down into the gutter and rounds off at its outer edge.
    const float to_gutter = left ? (page_x1 - x) : (x - page_x0);
    const float to_edge = left ? (x - page_x0) : (page_x1 - x);
    const float gutter = std::exp(-to_gutter / 38.0f) * 0.42f + std::exp(-to_gutter / 10.0f) * 0.2f;
    const float edge = std::exp(-to_edge / 16.0f) * 0.12f;
    k = scaled(k, 1.0f - gutter - edge);
    // Age at the corners.
    const float corner = smoothstep(0.72f, 1.0f, std::max(std::abs(y - 356.0f) / 330.0f, std::abs(to_edge - 240.0f) / 260.0f));
    k = mix(k, rgb(206, 178, 130), corner * 0.35f * n);
    return opaque(tinted(k, mix(rgb(236, 228, 220), rgb(255, 250, 240), clamp01(1.0f - x / 1600.0f))));
}

} // namespace

canvas paint_book_backdrop()
{
    canvas c = make_canvas(width, height);
    paint_opaque(c, 0, height - 1, [](float x, float y) { return table_wood(x, y); });
    // The book's shadow on the table, thrown to the right.
    fill_sdf_soft(c, [](float x, float y) { return sd_box(x, y, 30, 34, 1012, 712, 20); }, rgb(20, 10, 6, 0.6f), 26.0f, 0, 0,
                  width - 1, height - 1);
    // Leather cover showing round the pages.
    fill_sdf(c, [](float x, float y) { return sd_box(x, y, 14, 18, 1004, 700, 14); },
             [](float x, float y) {
                 const float n = fbm(x / 14.0f, y / 14.0f, 241u, 4);
                 color k = mix(rgb(96, 30, 26), rgb(136, 48, 36), n);
                 const float rim = smoothstep(0.0f, 10.0f, std::min(std::min(x - 14, 1004 - x), std::min(y - 18, 700 - y)));
                 k = scaled(k, 0.7f + 0.3f * rim);
                 return opaque(tinted(k, mix(rgb(170, 150, 150), rgb(255, 236, 214), clamp01(1.1f - x / 1300.0f))));
             },
             0, 0, width - 1, height - 1);
    // Page block edges: a few leaves showing under each page at the outer sides and the foot.
    for (int i = 4; i >= 1; --i) {
        const float d = static_cast<float>(i) * 2.2f;
        const color leaf = mix(rgb(214, 196, 160), rgb(176, 156, 120), static_cast<float>(i) / 4.0f);
        fill_rect(c, 32 - d, 38, 508, 676 + d, leaf, 6);
        fill_rect(c, 512, 38, 992 + d, 676 + d, leaf, 6);
    }
    // The two pages.
    fill_sdf(c, [](float x, float y) { return sd_box(x, y, 34, 36, 510, 672, 6); },
             [](float x, float y) { return parchment(x, y, 34, 510, true); }, 30, 32, 512, 676);
    fill_sdf(c, [](float x, float y) { return sd_box(x, y, 510, 36, 990, 672, 6); },
             [](float x, float y) { return parchment(x, y, 510, 990, false); }, 508, 32, 994, 676);
    // The fold itself and a ribbon marker lying along the gutter.
    stroke_line(c, {510, 38}, {510, 670}, 2.0f, rgb(120, 96, 70, 0.6f));
    fill_sdf(c, [](float x, float y) {
        const float mid = 516.0f + std::sin(y / 120.0f) * 3.0f;
        return std::max(std::abs(x - mid) - 7.0f, std::max(30.0f - y, y - 742.0f + std::abs(x - mid) * 0.9f));
    }, [](float x, float y) {
        const float mid = 516.0f + std::sin(y / 120.0f) * 3.0f;
        const float u = (x - mid) / 7.0f;
        return opaque(mix(rgb(170, 30, 40), rgb(100, 14, 24), clamp01(u * 0.5f + 0.5f)));
    }, 500, 28, 534, 745);
    return c;
}
