#include "backdrops.h"

#include <cmath>

#include "materials.h"
#include "paint_kit.h"
#include "raster/noise.h"
#include "raster/shapes.h"

namespace {

const int width = 1024, height = 768;

// The island at dusk, seen from the sea: its hills against the afterglow of a sun just set
// behind it, the first stars, the glow mirrored in the water.
const float title_horizon = 500;
const float glow_x = 650;

const point_type back_hill_points[] = {{560, 502}, {640, 470}, {720, 452}, {800, 446},
                                       {880, 458}, {960, 480}, {1040, 502}};
const point_type island_points[] = {{100, 503}, {150, 494}, {210, 482}, {250, 474}, {268, 452}, {290, 446},
                                    {330, 442}, {400, 418}, {470, 396}, {530, 386}, {590, 390}, {650, 404},
                                    {720, 428}, {790, 456}, {860, 480}, {920, 496}, {960, 503}};

float island_top(float x)
{
    const float base = curve_at(island_points, 17, x);
    // Tree tops along the ridge, none on the bare headland at the left.
    const float wooded = smoothstep(300.0f, 380.0f, x) * (1.0f - smoothstep(820.0f, 900.0f, x));
    // The wood's outline: big clumps of trees with smaller crowns on them.
    const float clumps = fbm(x / 34.0f, 0.5f, 201u, 3);
    const float small = fbm(x / 7.0f, 1.5f, 202u, 2);
    const float crown = std::max(0.0f, clumps * 16.0f + small * 6.0f - 6.0f);
    return base - crown * wooded;
}

color dusk_sky(float x, float y)
{
    static const color stops[] = {rgb(16, 24, 62),    rgb(30, 40, 92),    rgb(58, 56, 118),  rgb(118, 82, 136),
                                  rgb(196, 118, 128), rgb(240, 162, 120), rgb(252, 200, 136)};
    const float t = clamp01(y / title_horizon);
    color c = ramp(stops, 7, std::pow(t, 1.6f));
    const float glow = std::exp(-std::pow((x - glow_x) / 300.0f, 2.0f)) * std::pow(t, 3.0f);
    c = mix(c, rgb(255, 214, 150), glow * 0.55f);
    return opaque(c);
}

// Long thin clouds catching the last light on their undersides.
color dusk_clouds(color sky, float x, float y)
{
    const float band = smoothstep(170.0f, 240.0f, y) * (1.0f - smoothstep(420.0f, 470.0f, y));
    if (band <= 0)
        return sky;
    const float n = fbm(x / 420.0f + y / 900.0f, y / 16.0f, 216u, 5);
    const float d = smoothstep(0.54f, 0.74f, n) * band;
    const float under = clamp01((n - fbm(x / 420.0f + y / 900.0f, (y - 5.0f) / 16.0f, 216u, 5)) * 6.0f + 0.5f);
    const float near_glow = std::exp(-std::pow((x - glow_x) / 380.0f, 2.0f)) * smoothstep(200.0f, 460.0f, y);
    const color dark = mix(rgb(70, 58, 104), rgb(120, 80, 120), near_glow);
    const color lit = mix(rgb(206, 130, 140), rgb(255, 190, 140), near_glow);
    return opaque(mix(sky, mix(dark, lit, under * (0.4f + 0.6f * near_glow)), d * 0.9f));
}

}  // namespace

canvas paint_title_backdrop()
{
    canvas c = make_canvas(width, height);
    paint_opaque(c, 0, height - 1, [&](float x, float y) {
        if (y < title_horizon) {
            color k = dusk_clouds(dusk_sky(x, y), x, y);
            // The first stars, high up where the sky is darkest.
            const float star = smoothstep(0.9975f, 0.9995f, grain(static_cast<int>(x), static_cast<int>(y), 217u));
            k = mix(k, rgb(255, 246, 220), star * (1.0f - smoothstep(60.0f, 260.0f, y)) * 0.8f);
            return k;
        }
        // The sea mirrors the sky in long ripples, darker towards us.
        const float yy = y - title_horizon;
        const float z = 1.6f * 887.0f / std::max(yy, 0.5f);
        const float along = (x - 512.0f) / 887.0f * z;
        const float fp = std::max(z / 887.0f, z * z / 1419.0f);
        const float wave = filtered_fbm(along / 5.0f, z / 0.9f, 211u, 5, std::max(fp / 0.9f, z / 887.0f / 5.0f));
        const float mirror_y = title_horizon - (yy * 1.6f + 2.0f) * (0.85f + 0.3f * wave);
        color k = dusk_sky(x, std::max(mirror_y, 0.0f));
        k = mix(k, rgb(14, 30, 56), clamp01(0.42f + yy / 300.0f));
        k = scaled(k, 0.85f + (wave - 0.5f) * 0.5f);
        // The glow's path across the water, broken into glints.
        const float path = std::exp(-std::pow((x - glow_x) / (60.0f + yy * 1.1f), 2.0f));
        const float glint = smoothstep(
            0.52f, 0.72f, filtered_fbm(along / 0.9f, z / 0.18f, 212u, 3, std::max(fp / 0.18f, z / 887.0f / 0.9f)));
        k = mix(k, rgb(255, 200, 146), path * glint * (1.0f - smoothstep(0.0f, 268.0f, yy)) * 0.95f);
        return opaque(k);
    });
    // Hills behind, hazy in the glow; the island before them, dark, rimmed with light.
    fill_below(
        c, 540, 1060, static_cast<int>(title_horizon + 2), [](float x) { return curve_at(back_hill_points, 7, x); },
        [](float x, float y) {
            const color k = mix(rgb(130, 84, 118), rgb(176, 110, 120),
                                std::exp(-std::pow((x - glow_x) / 200.0f, 2.0f)));
            return opaque(mix(k, dusk_sky(x, title_horizon - 6.0f), 0.25f + 0.3f * smoothstep(450.0f, 500.0f, y)));
        });
    fill_below(c, 90, 970, static_cast<int>(title_horizon + 3), island_top, [](float x, float y) {
        const float below = y - island_top(x);
        const float glow = std::exp(-std::pow((x - glow_x) / 260.0f, 2.0f));
        const float rim = std::exp(-below / 1.6f) * (0.2f + 0.6f * glow);
        const float tone = fbm(x / 36.0f, y / 14.0f, 214u, 4);
        color k = mix(rgb(22, 26, 50), rgb(40, 40, 68), tone);
        // The headland's cliff face catches a little of the western light.
        const float cliff = smoothstep(300.0f, 270.0f, x) * smoothstep(440.0f, 460.0f, y);
        k = mix(k, rgb(92, 70, 96), cliff * 0.4f);
        k = mix(k, rgb(250, 168, 120), rim);
        return opaque(k);
    });
    // The standing stones on the ridge, and lamps in the cottages by the shore.
    for (int i = 0; i < 5; ++i) {
        const float x = 510.0f + i * 13.0f, base = island_top(x) + 2.0f, h = 6.0f + (i % 2) * 2.0f;
        fill_rect(c, x - 1.6f, base - h, x + 1.6f, base, rgb(26, 28, 50), 1.0f);
    }
    const vec2 lamps[] = {{330, 480}, {352, 486}, {742, 474}};
    for (const vec2& l : lamps) {
        fill_sdf_soft(
            c, [=](float x, float y) { return sd_circle(x, y, l.x, l.y, 1.0f); }, rgb(255, 200, 120, 0.45f), 8.0f,
            static_cast<int>(l.x - 12), static_cast<int>(l.y - 12), static_cast<int>(l.x + 12),
            static_cast<int>(l.y + 12));
        fill_circle(c, l.x, l.y, 1.3f, rgb(255, 234, 176));
    }
    // The island mirrored, dark and broken by the ripples.
    fill_below(
        c, 90, 1060, height - 1, [](float) { return title_horizon + 3.0f; },
        [](float x, float y) {
            const float yy = y - title_horizon;
            const float wobble = (fbm(x / 14.0f, y / 2.5f, 215u, 3) - 0.5f) * (4.0f + yy * 0.15f);
            const float mirror = title_horizon - yy * 0.9f;
            const float front = smoothstep(island_top(x + wobble) - 1.5f, island_top(x + wobble) + 1.5f, mirror);
            const float back = smoothstep(curve_at(back_hill_points, 7, x + wobble) - 1.5f,
                                          curve_at(back_hill_points, 7, x + wobble) + 1.5f, mirror);
            const float fade = 1.0f - smoothstep(40.0f, 170.0f, yy);
            if (front > 0.01f)
                return rgb(14, 18, 38, front * 0.95f * fade);
            return rgb(90, 60, 96, back * 0.35f * fade);
        });
    // The lamps' light trembles on the water where they are mirrored.
    for (const vec2& l : lamps) {
        const float row = title_horizon + (title_horizon - l.y) / 0.9f;
        for (int k = 0; k < 5; ++k) {
            const float y = row - 4.0f + k * 4.0f, half = 3.0f - std::abs(k - 2) * 0.6f;
            fill_rect(c, l.x - half, y, l.x + half, y + 1.2f, rgb(255, 200, 130, 0.45f - std::abs(k - 2) * 0.12f));
        }
    }
    // Darker towards the edges, so words and creatures stand out.
    vignette(c, 0.7f, 0.3f, rgb(12, 12, 30));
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
    const float corner = smoothstep(0.72f, 1.0f,
                                    std::max(std::abs(y - 356.0f) / 330.0f, std::abs(to_edge - 240.0f) / 260.0f));
    k = mix(k, rgb(206, 178, 130), corner * 0.35f * n);
    return opaque(tinted(k, mix(rgb(236, 228, 220), rgb(255, 250, 240), clamp01(1.0f - x / 1600.0f))));
}

}  // namespace

canvas paint_book_backdrop()
{
    canvas c = make_canvas(width, height);
    paint_opaque(c, 0, height - 1, [](float x, float y) { return table_wood(x, y); });
    // The book's shadow on the table, thrown to the right.
    fill_sdf_soft(
        c, [](float x, float y) { return sd_box(x, y, 30, 34, 1012, 712, 20); }, rgb(20, 10, 6, 0.6f), 26.0f, 0, 0,
        width - 1, height - 1);
    // Leather cover showing round the pages.
    fill_sdf(
        c, [](float x, float y) { return sd_box(x, y, 14, 18, 1004, 700, 14); },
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
    fill_sdf(
        c, [](float x, float y) { return sd_box(x, y, 34, 36, 510, 672, 6); },
        [](float x, float y) { return parchment(x, y, 34, 510, true); }, 30, 32, 512, 676);
    fill_sdf(
        c, [](float x, float y) { return sd_box(x, y, 510, 36, 990, 672, 6); },
        [](float x, float y) { return parchment(x, y, 510, 990, false); }, 508, 32, 994, 676);
    // The fold itself and a ribbon marker lying along the gutter.
    stroke_line(c, {510, 38}, {510, 670}, 2.0f, rgb(120, 96, 70, 0.6f));
    fill_sdf(
        c,
        [](float x, float y) {
            const float mid = 520.0f + std::sin(y / 120.0f) * 3.0f;
            return std::max(std::abs(x - mid) - 5.0f, std::max(30.0f - y, y - 742.0f + std::abs(x - mid) * 0.9f));
        },
        [](float x, float y) {
            const float mid = 520.0f + std::sin(y / 120.0f) * 3.0f;
            const float u = (x - mid) / 5.0f;
            return opaque(mix(rgb(170, 30, 40), rgb(100, 14, 24), clamp01(u * 0.5f + 0.5f)));
        },
        500, 28, 534, 745);
    return c;
}
