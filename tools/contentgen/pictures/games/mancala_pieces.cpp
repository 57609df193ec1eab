#include "mancala_pieces.h"

#include <cmath>

#include "mancala_geometry.h"
#include "paint_helpers.h"
#include "raster/noise.h"
#include "raster/shapes.h"

namespace {

constexpr int ss = 4;  // supersampling of the small pictures

// Paints a w × h picture at ss× from a function of the picture's own coordinates.
template <class F>
canvas small_picture(int w, int h, F fn)
{
    canvas big = make_canvas(w * ss, h * ss);
    fill_pixels(big, [&](float x, float y) { return fn(x / ss, y / ss); });
    return resize(big, w, h);
}

}  // namespace

canvas paint_ball()
{
    const float r = 13.6f, c = 15.0f;
    return small_picture(30, 30, [&](float x, float y) {
        const float nx = (x - c) / r, ny = (y - c) / r;
        const float d2 = nx * nx + ny * ny;
        if (d2 >= 1)
            return color{};
        const float nz = std::sqrt(1 - d2);
        float spec = 0;
        const float lit = light_surface(nx, ny, nz, spec, 36.0f);
        // Light grey body, a darker rim, a near-white highlight and a little light bounced from below.
        float v = 0.62f + 0.30f * std::min(lit, 1.15f);
        v *= 0.80f + 0.20f * nz;
        v += 0.10f * clamp01(ny * 0.8f + nx * 0.5f) * (1 - nz);
        const float glint = std::exp(-(std::pow(nx + 0.38f, 2.0f) + std::pow(ny + 0.40f, 2.0f)) / 0.035f);
        v = v + (1 - v) * (0.55f * spec + 0.9f * glint);
        const float edge = clamp01((1 - std::sqrt(d2)) * r * 2.0f);
        return color{clamp01(v), clamp01(v), clamp01(v * 1.01f), edge};
    });
}

canvas paint_ball_shadow()
{
    return small_picture(30, 30, [](float x, float y) {
        const float d = std::hypot(x - 15, y - 15);
        const float a = 0.62f * std::exp(-std::pow(d / 9.5f, 2.6f));
        return rgb(34, 26, 20, a < 0.01f ? 0.0f : a);
    });
}

// The small pictures that stand for a pit or a store are the openings' own shapes, with room for
// a light round them; the game centres them on the dish.
constexpr int pit_w = 118, pit_h = 186;
constexpr int ring_w = 132, ring_h = 200;
constexpr int glow_w = 128, glow_h = 244;

// The pit's shape, also the capture highlight: the game tints it pure green at half strength, so
// its grey sets how much green the wood takes on. A darkish grey turns the wood moss green, the
// lichen's green of the board's table, lit along the rim and from the upper left, not a flat fill.
canvas paint_dish_disc()
{
    return small_picture(pit_w, pit_h, [](float x, float y) {
        const float u = x - pit_w / 2.0f, v = y - pit_h / 2.0f;
        const float d = mancala_pit_sd(u, v);
        const float rim = 1 - smoothstep(0.0f, 16.0f, -d);
        const float light = -(u / pit_w + v / pit_h);
        const float grey = clamp01(0.3f + 0.26f * rim + 0.1f * light);
        return color{grey, grey, grey, 1 - smoothstep(-1.2f, 0.4f, d)};
    });
}

canvas paint_store_glow()
{
    return small_picture(glow_w, glow_h, [](float x, float y) {
        const float q = std::hypot((x - glow_w / 2.0f) / (mancala_store_rx + 1.5f),
                                   (y - glow_h / 2.0f) / (mancala_store_ry + 1.5f));
        // Bright along the store's wall, softer over its floor.
        const float a = (0.42f + 0.58f * smoothstep(0.55f, 0.96f, q)) * (1 - smoothstep(0.965f, 1.0f, q));
        return rgb(255, 255, 255, a);
    });
}

canvas paint_wizard_ring()
{
    const float cx = ring_w / 2.0f, cy = ring_h / 2.0f;
    // The ring runs on the rim, just outside the opening.
    const float on_rim = 1.5f;
    canvas ring = small_picture(ring_w, ring_h, [&](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        const float sd = mancala_pit_sd(dx, dy);
        const float ang = std::atan2(dy, dx);
        const float band = std::abs(sd - on_rim);
        const float core = 1 - smoothstep(2.2f, 3.8f, band);
        const float halo = std::exp(-band * band / 22.0f);
        const float shimmer = 0.8f + 0.2f * std::sin(ang * 7 + 1.3f);
        const color violet = mix(rgb(150, 70, 255), rgb(70, 130, 255), 0.5f + 0.5f * std::sin(ang * 2));
        const color col = mix(violet, rgb(236, 222, 255), core * (1 - smoothstep(0.0f, 2.2f, band)) * 0.9f);
        // A faint magic light over the pit inside the ring.
        const float inner = sd < on_rim ? 0.22f * smoothstep(-40.0f, on_rim, sd) : 0.0f;
        const float a = clamp01(std::max(core + 0.85f * halo * shimmer, inner)) * (1 - smoothstep(5.0f, 6.0f, band));
        return with_alpha(col, sd < on_rim ? a : a * (1 - smoothstep(on_rim + 4.5f, on_rim + 5.5f, sd)));
    });
    // Little four-pointed sparkles riding on the ring, where rays from the centre cross it.
    const float angles[5] = {-2.3f, -0.9f, 0.4f, 1.6f, 2.7f};
    const float sizes[5] = {6.5f, 4.5f, 5.5f, 4.0f, 5.0f};
    for (int k = 0; k < 5; ++k) {
        float r = 0;
        while (mancala_pit_sd(std::cos(angles[k]) * r, std::sin(angles[k]) * r) < on_rim)
            r += 0.25f;
        const float sx = cx + std::cos(angles[k]) * r, sy = cy + std::sin(angles[k]) * r, s = sizes[k];
        fill_sdf(
            ring,
            [=](float x, float y) {
                const float ax = std::abs(x - sx), ay = std::abs(y - sy);
                // A star: two thin diamonds crossed.
                return std::min(ax / 0.9f + ay / s - 1, ax / s + ay / 0.9f - 1) * 1.6f;
            },
            rgb(250, 246, 255), static_cast<int>(sx - s - 2), static_cast<int>(sy - s - 2),
            static_cast<int>(sx + s + 2), static_cast<int>(sy + s + 2));
    }
    return ring;
}

const std::array<color, 22>& ball_colours()
{
    static const std::array<color, 22> colours = {
        rgb(232, 56, 64),   rgb(255, 128, 72),  rgb(255, 172, 28), rgb(255, 214, 64),  rgb(246, 240, 104),
        rgb(182, 230, 72),  rgb(94, 204, 84),   rgb(36, 176, 116), rgb(56, 214, 186),  rgb(72, 204, 240),
        rgb(52, 146, 236),  rgb(72, 96, 224),   rgb(124, 84, 226), rgb(170, 94, 236),  rgb(216, 104, 226),
        rgb(244, 88, 172),  rgb(255, 148, 196), rgb(204, 52, 112), rgb(255, 196, 140), rgb(150, 236, 206),
        rgb(188, 170, 255), rgb(255, 98, 38),
    };
    return colours;
}

canvas paint_rainbow()
{
    canvas c = make_canvas(220, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 220; ++x)
            set_pixel(c, x, y, ball_colours()[x / 10]);
    return c;
}

void draw_tinted_ball(canvas& dst, const canvas& ball, const canvas& shadow, float x, float y, color tint)
{
    auto tinted = [&](const canvas& src) {
        canvas t = src;
        for (color& p : t.px)
            p = {p.r * tint.r, p.g * tint.g, p.b * tint.b, p.a};
        return t;
    };
    draw_canvas(dst, tinted(shadow), static_cast<int>(x + 3 - shadow.w / 2), static_cast<int>(y + 3 - shadow.h / 2));
    draw_canvas(dst, tinted(ball), static_cast<int>(x - ball.w / 2), static_cast<int>(y - ball.h / 2));
}
