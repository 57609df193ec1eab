#include "number_box.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "forest.h"
#include "materials.h"
#include "paint_kit.h"
#include "raster/noise.h"
#include "raster/shapes.h"
#include "raster/text.h"

namespace {

// Polished box wood: warm honey with a fine grain running along `dir_x`.
color box_wood(float x, float y, float scale, float light, uint32_t seed)
{
    const float grain_v = fbm(x / (scale * 4.0f), y / (scale * 0.35f), seed, 5);
    const float figure = fbm(x / (scale * 9.0f), y / (scale * 2.0f), seed + 1u, 3);
    color c = mix(rgb(118, 70, 36), rgb(190, 128, 70), grain_v * 0.7f + figure * 0.3f);
    c = mix(c, rgb(96, 56, 30), smoothstep(0.62f, 0.8f, grain_v) * 0.35f);
    const color shade = rgb(92, 80, 96), sun = rgb(255, 236, 210);
    return opaque(tinted(c, mix(shade, sun, clamp01(light))));
}

color brass(float light) { return opaque(mix(rgb(110, 78, 30), rgb(250, 214, 120), clamp01(light))); }

// Cuts the letters of `text` into wood: a dark groove with a light lower lip, centred on (cx, cy).
void carve_text(canvas& c, const std::string& text, int px, float cx, float cy, float squash, float depth_alpha)
{
    canvas t = text_canvas(typeface::tahoma_bold, px, text, rgb(255, 255, 255));
    if (squash != 1.0f)
        t = resize(t, t.w, std::max(1, static_cast<int>(t.h * squash)));
    const int x0 = static_cast<int>(cx - t.w / 2.0f), y0 = static_cast<int>(cy - t.h / 2.0f);
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) {
            const float a = t.px[static_cast<size_t>(y) * t.w + x].a;
            const float below = y > 0 ? t.px[static_cast<size_t>(y - 1) * t.w + x].a : 0.0f;
            blend_pixel(c, x0 + x, y0 + y + 1, rgb(255, 226, 170), clamp01(below - a) * 0.5f * depth_alpha);
            blend_pixel(c, x0 + x, y0 + y, rgb(58, 30, 14), a * 0.8f * depth_alpha);
        }
}

}  // namespace

canvas paint_closed_box()
{
    const int w = number_box_w, h = number_box_h, k = 4;
    return supersampled(w, h, k, [&](canvas& c, float s) {
        // Corners of the box in final pixels, scaled up for drawing.
        auto P = [s](float x, float y) { return vec2{x * s, y * s}; };
        const std::vector<vec2> top = {P(17, 9), P(102, 9), P(112, 31), P(7, 31)};
        const std::vector<vec2> lid_band = {P(6, 30), P(113, 30), P(113, 40), P(6, 40)};
        const std::vector<vec2> body = {P(8, 39), P(111, 39), P(111, 71), P(8, 71)};
        // Body front: plain planks, a touch darker than the lid.
        fill_sdf(
            c, [&](float x, float y) { return sd_polygon(x, y, body) - 0.8f * s; },
            [&](float x, float y) {
                const float u = x / (119 * s);
                const float plank = std::abs(std::fmod(y / s - 39.0f, 11.0f) - 5.5f) > 5.0f ? 0.7f : 1.0f;
                return scaled(box_wood(x, y, 2.2f * s, 0.75f - u * 0.4f, 11u), plank);
            },
            0, static_cast<int>(38 * s), c.w - 1, static_cast<int>(72 * s));
        // Lid top, facing up into the light.
        fill_sdf(
            c, [&](float x, float y) { return sd_polygon(x, y, top) - 0.6f * s; },
            [&](float x, float y) {
                const float u = x / (119 * s);
                return box_wood(x, y, 2.0f * s, 1.0f - u * 0.35f, 12u);
            },
            0, static_cast<int>(7 * s), c.w - 1, static_cast<int>(33 * s));
        // A carved border round the lid's face.
        const std::vector<vec2> inset = {P(21, 12.5f), P(98, 12.5f), P(106, 28), P(13, 28)};
        for (size_t i = 0; i < inset.size(); ++i) {
            const vec2 a = inset[i], b = inset[(i + 1) % inset.size()];
            stroke_line(c, {a.x, a.y + 0.5f * s}, {b.x, b.y + 0.5f * s}, 0.9f * s, rgb(255, 220, 160, 0.45f));
            stroke_line(c, a, b, 0.9f * s, rgb(70, 36, 16, 0.8f));
        }
        // Lid edge band with its moulding.
        fill_sdf(
            c, [&](float x, float y) { return sd_polygon(x, y, lid_band) - 0.8f * s; },
            [&](float x, float y) {
                const float u = x / (119 * s), v = (y / s - 30.0f) / 10.0f;
                const float round = 1.0f - std::abs(v - 0.35f) * 1.2f;
                return box_wood(x, y, 2.0f * s, (0.8f - u * 0.45f) * (0.55f + 0.45f * round), 13u);
            },
            0, static_cast<int>(29 * s), c.w - 1, static_cast<int>(41 * s));
        // Brass corner caps and the clasp.
        for (int side = 0; side < 2; ++side) {
            const float x0 = side == 0 ? 6.0f : 104.0f;
            const std::vector<vec2> cap = {P(x0, 30), P(x0 + 9, 30), P(x0 + 9, 41), P(x0, 41)};
            fill_sdf(
                c, [&](float x, float y) { return sd_polygon(x, y, cap) - 0.5f * s; },
                [&](float x, float y) {
                    return brass(0.9f - (x / s - x0) / 12.0f - (y / s - 30.0f) / 25.0f - side * 0.25f);
                },
                static_cast<int>((x0 - 1) * s), static_cast<int>(29 * s), static_cast<int>((x0 + 10) * s),
                static_cast<int>(42 * s));
            fill_circle(c, (x0 + 4.5f) * s, 35.5f * s, 1.1f * s, brass(1.0f));
        }
        fill_rect(c, 53 * s, 33 * s, 66 * s, 50 * s, brass(0.7f), 2.0f * s);
        fill_rect(c, 54.5f * s, 34 * s, 59 * s, 49 * s, brass(0.95f), 1.5f * s);
        fill_circle(c, 59.5f * s, 45.5f * s, 2.2f * s, rgb(60, 40, 20));
        // The little number marks carved into the lid.
        for (int i = 0; i < 6; ++i) {
            const float t = (static_cast<float>(i) + 0.5f) / 6.0f;
            const float cx = (20.0f + t * 79.0f) * s, cy = 20.5f * s;
            carve_text(c, std::to_string(i + 1), static_cast<int>(9 * s), cx, cy, 0.7f, 1.0f);
        }
        // Feet line: a dark seam where it meets the stump.
        stroke_line(c, P(9, 70.5f), P(110, 70.5f), 1.2f * s, rgb(50, 30, 18, 0.9f));
    });
}

namespace {

const int scene_w = 1024, scene_h = 768;

// Board geometry: the carved tray inside the box, where the game's region lies.
const float board_x0 = 268, board_y0 = 450, board_x1 = 786, board_y1 = 655;

void paint_stump_top(canvas& c)
{
    // Looking down on the sawn stump: growth rings round a pith below and left of the box, thin
    // dark latewood lines in paler wood, split by a few dry cracks.
    const float pith_x = 470, pith_y = 640;
    paint_opaque(c, 0, scene_h - 1, [&](float x, float y) {
        const float dx = x - pith_x, dy = (y - pith_y) / 0.72f;
        const float rr = std::sqrt(dx * dx + dy * dy);
        const float ang = std::atan2(dy, dx);
        // Noise round the rings is read on a circle, so it closes up without a seam.
        const float ca = std::cos(ang), sa = std::sin(ang);
        const float wobble = (fbm(ca * 1.5f + rr / 260.0f, sa * 1.5f, 91u, 3) - 0.5f) * 40.0f;
        const float ring_pos = (rr + wobble) / 11.0f;
        const float ring_f = ring_pos - std::floor(ring_pos);
        const float ring_w = 0.1f + 0.08f * grain(static_cast<int>(ring_pos), 1, 97u);
        const float latewood = smoothstep(1.0f - ring_w - 0.06f, 1.0f - ring_w, ring_f) *
                               (1.0f - smoothstep(0.97f, 1.0f, ring_f));
        const float crack = smoothstep(0.91f, 0.97f, ridged(ca * 4.0f + rr / 200.0f, sa * 4.0f, 92u, 3)) *
                            smoothstep(60.0f, 220.0f, rr);
        color k = mix(rgb(196, 156, 108), rgb(220, 184, 134), fbm(x / 70.0f, y / 40.0f, 93u, 4));
        k = mix(k, rgb(150, 108, 70), latewood * 0.5f);
        k = mix(k, rgb(150, 136, 118), smoothstep(520.0f, 760.0f, rr) * 0.5f);
        k = mix(k, rgb(88, 60, 40), crack * 0.75f);
        const float moss = smoothstep(0.58f, 0.72f, fbm(x / 60.0f, y / 45.0f, 94u, 4)) * smoothstep(560.0f, 780.0f, rr);
        k = mix(k, rgb(84, 114, 46), moss * 0.85f);
        // Past the stump's edge the forest floor far below, lost in shade.
        const float edge = 820.0f + (fbm(ca * 2.0f, sa * 2.0f, 95u, 3) - 0.5f) * 80.0f;
        const float out = smoothstep(edge - 30.0f, edge, rr);
        const color floor_col = mix(rgb(34, 46, 28), rgb(70, 66, 40), fbm(x / 30.0f, y / 30.0f, 96u, 4));
        k = mix(k, rgb(70, 50, 36), smoothstep(edge - 60.0f, edge - 30.0f, rr) * 0.8f);
        k = mix(k, floor_col, out);
        // Evening light from the left.
        const float light = clamp01(0.95f - x / 1600.0f - y / 2600.0f);
        return opaque(tinted(k, mix(rgb(140, 130, 140), rgb(255, 236, 206), light)));
    });
}

// A cup-shaped pit: dark on the upper left inside wall, lit on the lower right, a bright rim.
void paint_pit(canvas& c, float cx, float cy, float rx, float ry)
{
    auto shape = [=](float x, float y) { return sd_ellipse(x, y, cx, cy, rx, ry); };
    // Rim: a raised lip just outside the hollow.
    fill_sdf(
        c, [=](float x, float y) { return sd_ellipse(x, y, cx, cy, rx + 4, ry + 4); },
        [=](float x, float y) {
            const float ang = std::atan2((y - cy) / ry, (x - cx) / rx);
            const float lit = 0.5f - 0.45f * std::cos(ang + 0.8f);
            return box_wood(x, y, 6.0f, 0.55f + lit * 0.6f, 101u);
        },
        static_cast<int>(cx - rx - 7), static_cast<int>(cy - ry - 7), static_cast<int>(cx + rx + 7),
        static_cast<int>(cy + ry + 7));
    fill_sdf(
        c, shape,
        [=](float x, float y) {
            const float nx = (x - cx) / rx, ny = (y - cy) / ry;
            const float r2 = std::min(1.0f, nx * nx + ny * ny);
            // The hollow's wall faces inward: the far (upper left) wall faces the light.
            const float wall = std::sqrt(r2);
            const float facing = -(nx * -0.62f + ny * -0.5f);  // > 0 on the lower right, away from the light
            const float lit = clamp01(0.55f + facing * 0.55f * wall - (1.0f - wall) * 0.12f);
            const float shadow = smoothstep(0.2f, 1.0f, wall) * smoothstep(0.0f, -0.8f, facing);
            color k = box_wood(x, y, 5.0f, lit * 0.9f + 0.1f, 102u);
            k = mix(k, rgb(58, 32, 18), shadow * 0.55f);
            // Polished by countless stones: a soft gleam on the lit side.
            const float gleam = std::exp(-std::pow((nx - 0.35f) / 0.25f, 2.0f) - std::pow((ny - 0.4f) / 0.2f, 2.0f));
            return mix(k, rgb(255, 226, 176), gleam * 0.35f);
        },
        static_cast<int>(cx - rx - 2), static_cast<int>(cy - ry - 2), static_cast<int>(cx + rx + 2),
        static_cast<int>(cy + ry + 2));
}

void paint_board(canvas& c)
{
    // Box walls round the tray.
    const float wx0 = board_x0 - 34, wy0 = board_y0 - 40, wx1 = board_x1 + 34, wy1 = board_y1 + 34;
    fill_sdf_soft(
        c, [=](float x, float y) { return sd_box(x, y, wx0 + 10, wy0 + 14, wx1 + 26, wy1 + 22, 16); },
        rgb(40, 24, 14, 0.55f), 26.0f, static_cast<int>(wx0 - 10), static_cast<int>(wy0 - 10),
        static_cast<int>(wx1 + 60), static_cast<int>(wy1 + 60));
    fill_sdf(
        c, [=](float x, float y) { return sd_box(x, y, wx0, wy0, wx1, wy1, 10); },
        [=](float x, float y) { return box_wood(x, y, 6.0f, 0.95f - x / 2400.0f, 111u); }, static_cast<int>(wx0 - 2),
        static_cast<int>(wy0 - 2), static_cast<int>(wx1 + 2), static_cast<int>(wy1 + 2));
    // Inside: the back wall's inner face shows as a darker band, then the tray.
    fill_rect(c, board_x0 - 8, board_y0 - 16, board_x1 + 8, board_y1 + 6, rgb(70, 40, 22), 4);
    fill_sdf(
        c, [=](float x, float y) { return sd_box(x, y, board_x0, board_y0, board_x1, board_y1, 6); },
        [=](float x, float y) {
            const float v = (y - board_y0) / (board_y1 - board_y0);
            return box_wood(x, y, 7.0f, 0.9f - (x - board_x0) / 1400.0f - (1.0f - v) * 0.15f, 112u);
        },
        static_cast<int>(board_x0 - 2), static_cast<int>(board_y0 - 2), static_cast<int>(board_x1 + 2),
        static_cast<int>(board_y1 + 2));
    // A carved line round the tray.
    const float inset = 7;
    fill_sdf(
        c,
        [=](float x, float y) {
            return std::abs(sd_box(x, y, board_x0 + inset, board_y0 + inset, board_x1 - inset, board_y1 - inset, 5)) -
                   0.8f;
        },
        rgb(80, 44, 20, 0.7f), static_cast<int>(board_x0), static_cast<int>(board_y0), static_cast<int>(board_x1),
        static_cast<int>(board_y1));
    // Stores at either end, six pits a side between them.
    paint_pit(c, board_x0 + 40, (board_y0 + board_y1) / 2, 26, 80);
    paint_pit(c, board_x1 - 40, (board_y0 + board_y1) / 2, 26, 80);
    const float px0 = board_x0 + 110, px1 = board_x1 - 110;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 6; ++i) {
            const float x = px0 + (px1 - px0) * i / 5.0f;
            const float y = row == 0 ? board_y0 + 56 : board_y1 - 52;
            paint_pit(c, x, y, 26, 23);
        }
    // Brass corners on the walls.
    const float corners[4][2] = {{wx0, wy0}, {wx1, wy0}, {wx0, wy1}, {wx1, wy1}};
    for (const auto& k : corners) {
        const float sx = k[0] < 500 ? 1.0f : -1.0f, sy = k[1] < 500 ? 1.0f : -1.0f;
        const std::vector<vec2> tri = {
            {k[0] + sx * 2, k[1] + sy * 2}, {k[0] + sx * 40, k[1] + sy * 2}, {k[0] + sx * 2, k[1] + sy * 40}};
        fill_sdf(
            c, [=](float x, float y) { return sd_polygon(x, y, tri) - 2.0f; },
            [=](float x, float y) { return brass(0.95f - (x - k[0]) * sx / 80.0f - (y - k[1]) * sy / 120.0f); },
            static_cast<int>(std::min(k[0], k[0] + sx * 44)), static_cast<int>(std::min(k[1], k[1] + sy * 44)),
            static_cast<int>(std::max(k[0], k[0] + sx * 44)), static_cast<int>(std::max(k[1], k[1] + sy * 44)));
    }
}

void paint_open_lid(canvas& c)
{
    // Hinged along the back wall and leaning back: its carved inner face turned to us.
    const std::vector<vec2> lid = {{262, 86}, {762, 86}, {818, 404}, {206, 404}};
    fill_sdf_soft(
        c, [&](float x, float y) { return sd_polygon(x, y, lid); }, rgb(30, 20, 12, 0.45f), 30.0f, 150, 60, 900, 440);
    fill_sdf(
        c, [&](float x, float y) { return sd_polygon(x, y, lid) - 4.0f; },
        [](float x, float y) {
            const float v = (y - 86) / 318.0f;
            return box_wood(x, y, 7.0f, 0.55f + v * 0.35f - x / 3000.0f, 121u);
        },
        190, 76, 834, 410);
    // The panel within the frame, a little darker and finely carved.
    const std::vector<vec2> panel = {{292, 116}, {732, 116}, {776, 378}, {248, 378}};
    fill_sdf(
        c, [&](float x, float y) { return sd_polygon(x, y, panel); },
        [](float x, float y) {
            const float v = (y - 116) / 262.0f;
            return box_wood(x, y, 6.0f, 0.42f + v * 0.3f, 122u);
        },
        240, 110, 784, 384);
    for (size_t i = 0; i < panel.size(); ++i) {
        const vec2 a = panel[i], b = panel[(i + 1) % panel.size()];
        stroke_line(c, {a.x + 1, a.y + 2}, {b.x + 1, b.y + 2}, 2.0f, rgb(255, 214, 150, 0.35f));
        stroke_line(c, a, b, 2.5f, rgb(60, 32, 14, 0.8f));
    }
    // A carved sun of twelve rays in the middle, the numbers of the pits round it.
    const float cx = 512, cy = 246;
    for (int i = 0; i < 12; ++i) {
        const float a = i * 3.14159f / 6.0f;
        const vec2 p0{cx + std::cos(a) * 34, cy + std::sin(a) * 28}, p1{cx + std::cos(a) * 70, cy + std::sin(a) * 58};
        stroke_line(c, {p0.x + 1, p0.y + 2}, {p1.x + 1, p1.y + 2}, 4.0f, rgb(255, 214, 150, 0.3f));
        stroke_line(c, p0, p1, 4.0f, rgb(66, 34, 14, 0.75f));
    }
    fill_sdf(
        c, [=](float x, float y) { return std::abs(sd_ellipse(x, y, cx, cy, 28, 23)) - 2.5f; }, rgb(66, 34, 14, 0.75f),
        470, 210, 554, 282);
    for (int i = 0; i < 6; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / 6.0f;
        carve_text(c, std::to_string(i + 1), 30, 300 + t * 424, 150 + 14 * std::abs(t - 0.5f), 0.85f, 1.0f);
        carve_text(c, std::to_string(6 - i), 30, 290 + t * 444, 344 - 8 * std::abs(t - 0.5f), 0.9f, 1.0f);
    }
    // Hinges.
    for (float hx : {330.0f, 694.0f}) {
        fill_rect(c, hx - 26, 396, hx + 26, 420, brass(0.6f), 4);
        fill_rect(c, hx - 24, 398, hx + 24, 406, brass(0.95f), 3);
        fill_circle(c, hx - 14, 410, 3, rgb(90, 64, 26));
        fill_circle(c, hx + 14, 410, 3, rgb(90, 64, 26));
    }
}

}  // namespace

canvas paint_open_box_scene()
{
    canvas c = make_canvas(scene_w, scene_h);
    paint_stump_top(c);
    paint_open_lid(c);
    paint_board(c);
    // Ferns leaning over the stump at the top corners, and the sun's warmth from the left.
    paint_fern(c, 40, 140, 170, 131u);
    paint_fern(c, 990, 90, 150, 132u);
    vignette(c, 0.6f, 0.45f, rgb(30, 24, 16));
    return c;
}
