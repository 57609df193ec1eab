/*
 * Turns four polygon outlines into carved stone arrows and saves each under its name. Each arrow
 * is painted three times too large, as a pale edge with a smaller stone body on top, then reduced
 * and hardened.
 */
#include "arrows.h"

#include <string>
#include <vector>

#include "finish.h"
#include "paint.h"
#include "raster/noise.h"

namespace {

// The outline is in final pixels inside w by h. The outlines leave 4 to 6 pixels free at the
// borders, which the rounding of 2.5 and the glow of 1.6 use up almost entirely.
struct arrow_type {
    std::string name;
    int w = 0, h = 0;
    std::vector<vec2> outline;
};

// Up points into the picture (it narrows as it recedes), down comes towards the viewer.
const arrow_type arrows[] = {
    {"up", 62, 83, {{31, 5}, {57, 38}, {44, 38}, {47, 78}, {15, 78}, {18, 38}, {5, 38}}},
    {"down", 62, 104, {{22, 5}, {40, 5}, {44, 58}, {58, 58}, {31, 99}, {4, 58}, {18, 58}}},
    {"left", 107, 60, {{6, 30}, {44, 5}, {44, 20}, {101, 20}, {101, 40}, {44, 40}, {44, 55}}},
    {"right", 107, 60, {{101, 30}, {63, 5}, {63, 20}, {6, 20}, {6, 40}, {63, 40}, {63, 55}}},
};

constexpr int ss = 3;
constexpr float corner = 2.5f;
const color stone = rgb(222, 190, 136);
const color glow_rim = rgb(255, 240, 196);

canvas arrow_picture(const arrow_type& a)
{
    canvas big = make_canvas(a.w * ss, a.h * ss);
    const place_type p{static_cast<float>(ss), 0, 0};
    const std::vector<vec2> pts = a.outline;
    // Subtracting corner grows the polygon by 2.5 pixels and rounds its points.
    const shape_fn shape = [pts](float u, float v) { return sd_polygon(u, v, pts) - corner; };
    const area_type all{0, 0, static_cast<float>(a.w), static_cast<float>(a.h)};
    // A pale glowing edge, then the carved sandstone arrow inside it.
    paint_flat(
        big, p, [&](float u, float v) { return shape(u, v) - 1.6f; }, glow_rim, all);
    body_type carved = body_of(stone, 1900);
    carved.round = 7;
    carved.gloss = 0.3f;
    carved.texture = 0.12f;
    carved.grain = 0.2f;
    carved.ink = 1.3f;
    carved.ink_dark = 0.42f;
    carved.base = [](float u, float v) {
        // The noise changes almost four times faster down than across, which gives flat, lying
        // streaks.
        const float n = fbm(u * 0.08f, v * 0.3f, 1901, 3);
        return mix(stone, rgb(190, 150, 100), n * 0.5f);
    };
    // Shrunk by 0.8 where the glow was grown by 1.6, so 2.4 pixels of pale edge stay visible.
    paint_body(
        big, p, [&](float u, float v) { return shape(u, v) + 0.8f; }, carved, all);
    canvas c = reduced(big, ss);
    // Comes after the reduction, which would blend hardened edges again.
    harden(c, backdrop_scene);
    return c;
}

}  // namespace

void write_arrow_pictures(const std::filesystem::path& out)
{
    for (const arrow_type& a : arrows)
        save_masked(arrow_picture(a), out / ("images/" + a.name + ".png"));
}
