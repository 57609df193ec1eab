/*
 * Draws the parts of a diagram straight onto the caller's canvas, each call over what is already
 * there, so a board has to come before its dishes and a dish before its balls. Solid parts are
 * built in layers, from shadow or rim up to a body shaded per pixel from signed distances. The
 * arrow painters share one head routine that also tells them where their line ends. The tile and
 * its glow take their corners from the same function, so equal centres and radii line up exactly.
 * No state is kept between calls.
 */
#include "diagram_kit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "pictures/world/hex_mosaic.h"
#include "raster/noise.h"
#include "raster/text.h"

namespace {

constexpr float pi = 3.14159265f;

vec2 operator-(vec2 a, vec2 b) { return {a.x - b.x, a.y - b.y}; }
vec2 operator+(vec2 a, vec2 b) { return {a.x + b.x, a.y + b.y}; }
vec2 operator*(vec2 a, float k) { return {a.x * k, a.y * k}; }

// A zero vector has no direction, so it yields (1, 0) instead of dividing by zero; an arrow whose
// ends coincide therefore gets a head pointing right.
vec2 unit(vec2 v)
{
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    return len > 0 ? vec2{v.x / len, v.y / len} : vec2{1, 0};
}

// A filled head at `tip` pointing along `dir`; the shaft should stop at the returned base.
vec2 paint_head(canvas& c, vec2 tip, vec2 dir, float width, color col)
{
    const float length = width * 3.5f + 5;
    const float half = width * 2.0f + 2.5f;
    const vec2 base = tip - dir * length;
    const vec2 side{-dir.y, dir.x};
    fill_polygon(c, {tip, base + side * half, base - side * half}, col);
    // The returned point lies 30% of the way from the head's base to its tip, so shaft and head
    // overlap without a seam. At width 2 the head is 12 long and the shaft ends 8.4 pixels short
    // of the tip.
    return base + dir * (length * 0.3f);
}

vec2 bezier(vec2 a, vec2 b, vec2 e, float t)
{
    const float u = 1 - t;
    return a * (u * u) + b * (2 * u * t) + e * (t * t);
}

}  // namespace

color ink() { return rgb(14, 18, 78); }

color arrow_red() { return rgb(178, 52, 36); }

color ball_color(int k)
{
    static const std::array<color, 7> colors = {rgb(214, 58, 52),  rgb(238, 168, 40), rgb(72, 158, 70),
                                                rgb(58, 118, 214), rgb(164, 82, 196), rgb(38, 182, 184),
                                                rgb(236, 112, 150)};
    // In C++ the remainder of a negative number is negative, hence the added 7 and second
    // remainder: k = -1 gives -1, then 6, the last colour.
    return colors[static_cast<size_t>(((k % 7) + 7) % 7)];
}

void paint_board(canvas& c, float x0, float y0, float x1, float y1, unsigned seed)
{
    const float radius = 18;
    fill_sdf_soft(
        c, [=](float x, float y) { return sd_box(x, y, x0 + 3, y0 + 4, x1 + 3, y1 + 4, radius); },
        rgb(40, 24, 10, 0.35f), 5, static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 + 10),
        static_cast<int>(y1 + 10));
    // The dark base shows as a 2-pixel edge round the lighter wood, whose corner radius is 2
    // smaller so that the edge keeps its width round the corners.
    fill_rect(c, x0, y0, x1, y1, rgb(112, 70, 36), radius);
    const color light = rgb(196, 142, 86), dark = rgb(150, 98, 52);
    fill_sdf(
        c, [=](float x, float y) { return sd_box(x, y, x0 + 2, y0 + 2, x1 - 2, y1 - 2, radius - 2); },
        [=](float x, float y) {
            // The noise changes about ten times more slowly along x than along y, which stretches
            // it into horizontal grain.
            const float grain = fbm(x * 0.015f, y * 0.16f, seed, 4);
            // Darkens from nothing at the top to 15% at the bottom; y1 must differ from y0.
            const float shade = 0.15f * (y - y0) / (y1 - y0);
            return mix(mix(light, dark, grain * 0.8f), rgb(90, 56, 28), shade);
        },
        static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1));
}

void paint_dish(canvas& c, float cx, float cy, float rx, float ry)
{
    // The light comes from the left: the hollow's left wall is in shade, its right wall lit.
    fill_sdf(
        c, [=](float x, float y) { return sd_ellipse(x, y, cx, cy, rx + 1.5f, ry + 1.5f); },
        [=](float x, float y) {
            const float t = clamp01(0.5f + 0.5f * ((x - cx) / rx + (y - cy) / ry) * 0.7f);
            return mix(rgb(214, 164, 108), rgb(238, 196, 140), t);
        },
        static_cast<int>(cx - rx - 4), static_cast<int>(cy - ry - 4), static_cast<int>(cx + rx + 4),
        static_cast<int>(cy + ry + 4));
    fill_sdf(
        c, [=](float x, float y) { return sd_ellipse(x, y, cx, cy, rx, ry); },
        [=](float x, float y) {
            // Along the middle row t runs from 0.1 at the left wall to 0.9 at the right. Both
            // radii must be non-zero.
            const float t = clamp01(0.5f + 0.5f * ((x - cx) / rx + (y - cy) / ry) * 0.8f);
            return mix(rgb(88, 54, 26), rgb(146, 98, 56), t);
        },
        static_cast<int>(cx - rx - 2), static_cast<int>(cy - ry - 2), static_cast<int>(cx + rx + 2),
        static_cast<int>(cy + ry + 2));
}

void paint_ball(canvas& c, float cx, float cy, float r, color col)
{
    fill_sdf_soft(
        c, [=](float x, float y) { return sd_circle(x, y, cx + 1.5f, cy + 2, r); }, rgb(20, 10, 4, 0.45f), 2.5f,
        static_cast<int>(cx - r - 4), static_cast<int>(cy - r - 4), static_cast<int>(cx + r + 6),
        static_cast<int>(cy + r + 6));
    const float hx = cx - r * 0.35f, hy = cy - r * 0.4f;
    fill_sdf(
        c, [=](float x, float y) { return sd_circle(x, y, cx, cy, r); },
        [=](float x, float y) {
            // Distance from the highlight, up and left of the centre, in units of 1.4 r. The
            // ball's own colour is pure between 0.35 and 0.45; the far edge reaches about 1.09,
            // past the full shade at 1.
            const float d = std::hypot(x - hx, y - hy) / (r * 1.4f);
            const color lit = mix(rgb(255, 255, 250), col, smoothstep(0.0f, 0.35f, d));
            return mix(lit, scaled(col, 0.55f), smoothstep(0.45f, 1.0f, d));
        },
        static_cast<int>(cx - r - 2), static_cast<int>(cy - r - 2), static_cast<int>(cx + r + 2),
        static_cast<int>(cy + r + 2));
}

// Here r is the radius of one ball, and the heap reaches about 2.9 r from its centre. Later
// entries cover earlier ones, so the upper three come last; above ten, n adds nothing.
void paint_heap(canvas& c, float cx, float cy, float r, int n, int first_color)
{
    // A centre ball and a ring round it, then a second layer on top: a heap as in the game.
    static const std::array<vec2, 10> places = {
        vec2{0, 0},        vec2{-0.87f, -0.5f}, vec2{0.87f, -0.5f},  vec2{0, 1},         vec2{-0.87f, 0.5f},
        vec2{0.87f, 0.5f}, vec2{0, -1},         vec2{-0.45f, -0.1f}, vec2{0.45f, 0.25f}, vec2{0, -0.45f}};
    // Slightly under two radii, so the ring's balls overlap the centre one a little.
    const float ring = r * 1.9f;
    for (int i = 0; i < n && i < static_cast<int>(places.size()); ++i)
        paint_ball(c, cx + places[static_cast<size_t>(i)].x * ring, cy + places[static_cast<size_t>(i)].y * ring, r,
                   ball_color(first_color + i));
}

void paint_arrow(canvas& c, vec2 from, vec2 to, float width, color col)
{
    const vec2 stop = paint_head(c, to, unit(to - from), width, col);
    stroke_line(c, from, stop, width, col);
}

void paint_curved_arrow(canvas& c, vec2 from, vec2 control, vec2 to, float width, color col)
{
    // The chord over the last 8% of the curve sets the head's direction, so it follows the bend on
    // arrival.
    const vec2 dir = unit(to - bezier(from, control, to, 0.92f));
    const vec2 stop = paint_head(c, to, dir, width, col);
    std::vector<vec2> pts;
    constexpr int steps = 28;
    // Sampling ends at t = 0.97, short of the tip, so that the stroke does not blunt the point.
    for (int i = 0; i < steps; ++i)
        pts.push_back(bezier(from, control, to, 0.97f * static_cast<float>(i) / (steps - 1)));
    pts.push_back(stop);
    stroke_polyline(c, pts, width, col);
}

// The pattern carries on round corners: with dash 10, a first segment of 15 draws 10 and skips 5,
// and the next skips 5 more before drawing. The dash must be above zero, or the inner loop makes
// no progress.
void paint_dashed_polyline(canvas& c, const std::vector<vec2>& pts, float width, float dash, color col)
{
    bool on = true;
    float left = dash;
    for (size_t i = 1; i < pts.size(); ++i) {
        vec2 a = pts[i - 1];
        const vec2 b = pts[i];
        float len = std::hypot(b.x - a.x, b.y - a.y);
        const vec2 dir = unit(b - a);
        while (len > 0) {
            const float step = std::min(left, len);
            const vec2 e = a + dir * step;
            if (on)
                stroke_line(c, a, e, width, col);
            a = e;
            len -= step;
            left -= step;
            if (left <= 0) {
                on = !on;
                left = dash;
            }
        }
    }
}

void paint_label(canvas& c, const std::string& text, float cx, float cy, int px)
{
    draw_text_centred(c, typeface::arial, px, text, cx, cy, ink());
}

// Corners start at the right-hand one and go clockwise on screen in steps of 60 degrees. The first
// is not repeated at the end, so an outline has to close itself.
std::vector<vec2> hexagon_points(float cx, float cy, float r)
{
    std::vector<vec2> pts;
    for (int i = 0; i < 6; ++i) {
        const float a = pi / 3 * static_cast<float>(i);
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

void paint_tile(canvas& c, float cx, float cy, float r, int hexagon)
{
    const std::vector<vec2> pts = hexagon_points(cx, cy, r);
    fill_sdf_soft(
        c, [&pts](float x, float y) { return sd_polygon(x - 2, y - 3, pts); }, rgb(20, 30, 40, 0.35f), 4,
        static_cast<int>(cx - r - 2), static_cast<int>(cy - r - 2), static_cast<int>(cx + r + 8),
        static_cast<int>(cy + r + 8));
    // A quarter turn makes the mosaic's pointy-topped hexagon flat-topped, as the book draws it;
    // the tile's neighbours then lie where the mosaic's do.
    const plaza_point_type centre = plaza_hexagon_centre(hexagon);
    // Metres per pixel, scaled so the mosaic hexagon's circumradius spans r pixels. A pixel r to
    // the right of the centre samples v + plaza_hex_radius with u unchanged.
    const float metres = plaza_hex_radius / r, footprint = metres;
    fill_sdf(
        c, [&pts](float x, float y) { return sd_polygon(x, y, pts); },
        [=](float x, float y) {
            float cover = 0;
            return plaza_floor(centre.u - (y - cy) * metres, centre.v + (x - cx) * metres, footprint, cover);
        },
        static_cast<int>(cx - r - 2), static_cast<int>(cy - r - 2), static_cast<int>(cx + r + 2),
        static_cast<int>(cy + r + 2));
    std::vector<vec2> rim = pts;
    rim.push_back(pts.front());
    stroke_polyline(c, rim, 2.0f, rgb(92, 70, 44));
}

// The hexagon itself is filled at 0.9 opacity too, so a tile that should stay visible is painted
// after its glow.
void paint_tile_glow(canvas& c, float cx, float cy, float r)
{
    const std::vector<vec2> pts = hexagon_points(cx, cy, r);
    const float feather = 14;
    fill_sdf_soft(
        c, [&pts](float x, float y) { return sd_polygon(x, y, pts); }, rgb(255, 236, 150, 0.9f), feather,
        static_cast<int>(cx - r - feather - 2), static_cast<int>(cy - r - feather - 2),
        static_cast<int>(cx + r + feather + 2), static_cast<int>(cy + r + feather + 2));
}
