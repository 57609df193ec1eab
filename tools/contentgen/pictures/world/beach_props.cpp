/*
 * Paints small beach objects straight onto a canvas, mostly by giving fill_sdf a signed distance
 * shape for the outline, a colour function for the inside and a pixel box that limits the work.
 * Shell, starfish, pebble and driftwood lay their shadow first, shifted right and down, so the
 * object then covers part of it. Nothing is kept between calls, so where two objects overlap the
 * later one lies on top.
 */
#include "beach_props.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "materials.h"
#include "paint_kit.h"
#include "raster/noise.h"
#include "raster/rng.h"
#include "raster/shapes.h"

namespace {

void soft_shadow(canvas& c, float x, float y, float rx, float ry, float alpha)
{
    // The blur grows with the shadow's height but stays above one pixel, so tiny shadows keep a
    // soft edge. The box has to reach past the blur or the shadow would be cut off square: ry 10
    // gives a feather of 13 and a margin of 15.
    const float feather = ry * 1.2f + 1.0f;
    fill_sdf_soft(
        c, [=](float px, float py) { return sd_ellipse(px, py, x, y, rx, ry); }, rgb(96, 74, 76, alpha), feather,
        static_cast<int>(x - rx - feather - 2), static_cast<int>(y - ry - feather - 2),
        static_cast<int>(x + rx + feather + 2), static_cast<int>(y + ry + feather + 2));
}

}  // namespace

void paint_shell(canvas& c, float x, float y, float size, float turn, uint32_t seed)
{
    rng r(seed);
    soft_shadow(c, x + size * 0.25f, y + size * 0.15f, size * 0.6f, size * 0.22f, 0.35f);
    const float ca = std::cos(turn), sa = std::sin(turn);
    const color base = mix(rgb(244, 214, 196), rgb(236, 196, 170), r.unit());
    // A fan (scallop): ribs radiating from the hinge, lighter on the left.
    auto shape = [=](float px, float py) {
        // Turns the point into the shell's own axes. Stretching v by 1.6 flattens the outline, so
        // size 16 gives half axes of 8.8 and 5 pixels; dividing by 1.3 partly offsets the steeper
        // distances this causes.
        const float dx = px - x, dy = py - y;
        const float u = dx * ca + dy * sa, v = -dx * sa + dy * ca;
        return sd_ellipse(u, v * 1.6f, 0, 0, size * 0.55f, size * 0.5f) / 1.3f;
    };
    fill_sdf(
        c, shape,
        [=](float px, float py) {
            const float dx = px - x, dy = py - y;
            const float u = dx * ca + dy * sa, v = -dx * sa + dy * ca;
            // The hinge sits at v = -0.45 size, just outside the outline, which ends near -0.31
            // size. Inside the shell the angle thus stays between 0 and pi, with no seam, and the
            // ribs come 22.5 degrees apart.
            const float ang = std::atan2(v + size * 0.45f, u);
            const float rib = 0.5f + 0.5f * std::cos(ang * 16.0f);
            const float light = clamp01(0.75f - u / size * 0.6f - v / size * 0.3f);
            color col = scaled(base, 0.8f + 0.2f * rib);
            col = mix(col, rgb(255, 246, 236), light * 0.35f);
            return opaque(col);
        },
        static_cast<int>(x - size), static_cast<int>(y - size), static_cast<int>(x + size), static_cast<int>(y + size));
}

void paint_starfish(canvas& c, float x, float y, float size, float turn)
{
    soft_shadow(c, x + size * 0.2f, y + size * 0.12f, size * 0.9f, size * 0.35f, 0.3f);
    auto shape = [=](float px, float py) {
        const float dx = px - x, dy = (py - y) * 1.7f;  // lying flat, seen at a slant
        const float a = std::atan2(dy, dx) - turn;
        const float rr = std::sqrt(dx * dx + dy * dy);
        // The cosine peaks five times a turn, once for each arm. Before the slant flattens it,
        // size 20 reaches 6.8 pixels between arms and 20 at the tips; the power narrows the arms.
        const float arm = 0.5f + 0.5f * std::cos(a * 5.0f);
        const float reach = size * (0.34f + 0.66f * std::pow(arm, 2.2f));
        return (rr - reach) / 1.7f;
    };
    fill_sdf(
        c, shape,
        [=](float px, float py) {
            const float light = clamp01(0.7f - (px - x) / size * 0.5f - (py - y) / size * 0.5f);
            color col = mix(rgb(206, 96, 60), rgb(250, 150, 96), light);
            const float dots = smoothstep(0.72f, 0.85f,
                                          grain(static_cast<int>(px / 1.5f), static_cast<int>(py / 1.5f), 5u));
            col = mix(col, rgb(255, 214, 170), dots * 0.6f);
            return opaque(col);
        },
        static_cast<int>(x - size - 2), static_cast<int>(y - size - 2), static_cast<int>(x + size + 2),
        static_cast<int>(y + size + 2));
}

void paint_pebble(canvas& c, float x, float y, float size, uint32_t seed)
{
    rng r(seed);
    soft_shadow(c, x + size * 0.35f, y + size * 0.3f, size * 0.9f, size * 0.32f, 0.32f);
    // Width is drawn first, then height, then tone, so an extra draw in between changes what
    // existing seeds give. Size 10 yields half axes of 7 to 10 by 4.5 to 6.
    const float rx = size * r.range(0.7f, 1.0f), ry = size * r.range(0.45f, 0.6f);
    auto shape = [=](float px, float py) { return sd_ellipse(px, py, x, y, rx, ry); };
    const color tone = mix(rgb(150, 146, 140), rgb(196, 180, 160), r.unit());
    fill_sdf(
        c, shape,
        [=](float px, float py) {
            const float light = dome_light(shape, px, py, ry);
            return opaque(mix(darker(tone, 0.45f), lighter(tone, 0.25f), light));
        },
        static_cast<int>(x - rx - 2), static_cast<int>(y - ry - 2), static_cast<int>(x + rx + 2),
        static_cast<int>(y + ry + 2));
}

void paint_driftwood(canvas& c, float x0, float y0, float x1, float y1, float thick, uint32_t seed)
{
    const float len = std::hypot(x1 - x0, y1 - y0);
    // The two ends must differ, or the length divides by zero. The shading below takes negative
    // `across` as the upper side, which holds only when x1 lies to the right of x0.
    const float ux = (x1 - x0) / len, uy = (y1 - y0) / len;
    const vec2 a{x0, y0}, b{x1, y1};
    const vec2 sa{x0 + thick * 0.5f, y0 + thick * 0.45f}, sb{x1 + thick * 0.6f, y1 + thick * 0.45f};
    const float feather = thick * 0.6f;
    fill_sdf_soft(
        c, [=](float px, float py) { return sd_segment(px, py, sa, sb, thick * 0.35f); }, rgb(96, 74, 76, 0.4f),
        feather, static_cast<int>(std::min(sa.x, sb.x) - thick * 2), static_cast<int>(std::min(sa.y, sb.y) - thick * 2),
        static_cast<int>(std::max(sa.x, sb.x) + thick * 2), static_cast<int>(std::max(sa.y, sb.y) + thick * 2));
    auto shape = [=](float px, float py) {
        // Thicker at the root end, with a knot or two.
        const float t = clamp01(((px - x0) * ux + (py - y0) * uy) / len);
        // A narrow bump at 62 percent of the length makes the knot. With thick 20 the half
        // thickness falls from 11.5 at the start to 8 at the far end, but is about 11.1 at the
        // knot.
        const float knot = std::exp(-std::pow((t - 0.62f) / 0.04f, 2.0f)) * 0.18f;
        return sd_segment(px, py, a, b, thick * 0.5f * (1.15f - 0.35f * t + knot));
    };
    const int bx0 = static_cast<int>(std::min(x0, x1) - thick), bx1 = static_cast<int>(std::max(x0, x1) + thick);
    const int by0 = static_cast<int>(std::min(y0, y1) - thick), by1 = static_cast<int>(std::max(y0, y1) + thick);
    fill_sdf(
        c, shape,
        [=](float px, float py) {
            const float along = (px - x0) * ux + (py - y0) * uy;
            const float across = -(px - x0) * uy + (py - y0) * ux;  // negative on the upper side
            const float u = std::clamp(across / (thick * 0.55f), -1.0f, 1.0f);
            // The noise is stretched twenty times longer along the log than across it, which turns
            // blotches into streaks of grain.
            const float grain_lines = fbm(along / (thick * 1.6f), across / (thick * 0.08f), seed, 4);
            color col = mix(rgb(140, 128, 116), rgb(214, 204, 186), grain_lines);
            // Round log lit from above left: bright top, dark underside.
            const float light = clamp01(0.75f - u * 0.7f);
            col = mix(darker(col, 0.55f), lighter(col, 0.1f), light);
            return opaque(col);
        },
        bx0, by0, bx1, by1);
}

void paint_gull(canvas& c, float x, float y, float span, float flap)
{
    // A larger flap lifts the wing bends: a span of 50 puts them 6 pixels above the body at flap 0
    // and 11 at flap 1.
    const float h = span * (0.12f + 0.1f * flap);
    const std::vector<vec2> wing_l = {{x - span * 0.5f, y - h * 0.2f}, {x - span * 0.25f, y - h}, {x, y}};
    const std::vector<vec2> wing_r = {{x, y}, {x + span * 0.25f, y - h}, {x + span * 0.5f, y - h * 0.2f}};
    const float w = std::max(1.2f, span * 0.07f);
    stroke_polyline(c, wing_l, w, rgb(90, 86, 104, 0.85f));
    stroke_polyline(c, wing_r, w, rgb(90, 86, 104, 0.85f));
}

void paint_footprint(canvas& c, float x, float y, float size, bool left_foot)
{
    const float lean = left_foot ? -0.12f : 0.12f;
    auto print = [=](float px, float py) {
        // Slides each row sideways in proportion to its height, so left and right prints lean
        // opposite ways. The heel lies above the sole, so the prints point down the picture.
        const float dx = px - x - (py - y) * lean;
        const float sole = sd_ellipse(dx, py, 0, y + size * 0.1f, size * 0.2f, size * 0.3f);
        const float heel = sd_ellipse(dx, py, 0, y - size * 0.28f, size * 0.16f, size * 0.2f);
        return smooth_union(sole, heel, size * 0.12f);
    };
    const int x0 = static_cast<int>(x - size), x1 = static_cast<int>(x + size);
    const int y0 = static_cast<int>(y - size), y1 = static_cast<int>(y + size);
    // A dent: shaded on its left (upper) inside edge, a lit rim on the far right side.
    fill_sdf(
        c, print,
        [=](float px, float) {
            const float t = clamp01((px - x) / (size * 0.4f) * 0.5f + 0.5f);
            return rgb(150, 116, 92, 0.55f - 0.35f * t);
        },
        x0, y0, x1, y1);
    // The absolute distance turns the filled print into a thin outline, moved slightly right. It
    // is drawn after the dent so that it stays visible on top.
    fill_sdf(
        c, [=](float px, float py) { return std::abs(print(px - size * 0.05f, py)) - size * 0.03f; },
        rgb(255, 236, 196, 0.35f), x0, y0, x1, y1);
}
