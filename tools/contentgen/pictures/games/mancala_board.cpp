#include "mancala_board.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "layout/mancala.h"
#include "mancala_geometry.h"
#include "paint_helpers.h"
#include "raster/noise.h"
#include "raster/shapes.h"

namespace {

constexpr int scale = 2;
constexpr int big_w = 1024 * scale, big_h = 768 * scale;
constexpr float pit_depth = 40;  // in painted (doubled) pixels
constexpr float pit_wall = 24;   // screen pixels from the opening to the flat of the floor
// The Wizard's face, centred where the layout puts it, reaches this far right and down.
constexpr int wizard_x1 = wizard_face_x + 60, wizard_y1 = wizard_face_y + 82;

float board_sd(float u, float v)
{
    return sd_box(u, v, mancala_board_x0, mancala_board_y0, mancala_board_x1, mancala_board_y1, mancala_board_radius);
}

// Signed distance (screen pixels, negative inside) to the opening of one dish.
float dish_sd(int dish, float u, float v)
{
    if (mancala_is_store(dish))
        return sd_ellipse(u, v, mancala_dish_x(dish), mancala_dish_y(dish), mancala_store_rx, mancala_store_ry);
    return mancala_pit_sd(u - mancala_dish_x(dish), v - mancala_dish_y(dish));
}

// Signed distance to the nearest opening. Only the dishes of the nearest column can be nearest:
// the pits of a row stand 119 apart and the stores sit at the ends of the rows.
float pit_opening_sd(float u, float v)
{
    const int column = std::clamp(static_cast<int>(std::lround((u - mancala_store_left_x) / mancala_spacing)), 0, 7);
    float best = 1e9f;
    for (int c = std::max(column - 1, 0); c <= std::min(column + 1, 7); ++c) {
        if (c == 0 || c == 7) {
            best = std::min(best, dish_sd(c, u, v));
            continue;
        }
        best = std::min({best, dish_sd(c, u, v), dish_sd(14 - c, u, v)});
    }
    return best;
}

// Height of the carved board, in painted pixels; 0 is the top face.
float board_height(float u, float v)
{
    const float inside = -board_sd(u, v) * scale;
    const float bevel = 24;
    const float s = clamp01(inside / bevel);
    float h = -16 * (1 - s) * (1 - s);
    // A carved groove framing the playing field.
    const float groove = std::abs(sd_box(u, v, mancala_board_x0 + 14, mancala_board_y0 + 14, mancala_board_x1 - 14,
                                         mancala_board_y1 - 14, mancala_board_radius - 14));
    h -= 3.5f * std::exp(-(groove * groove) / 1.2f);
    // Carved diamonds down the middle of the board, one in each column, dots between them.
    if (std::abs(v - mancala_mid_y) < 16) {
        for (int k = 1; k <= 6; ++k) {
            const float dx = std::abs(u - mancala_dish_x(k)), dy = std::abs(v - mancala_mid_y);
            const float diamond = (dx / 15 + dy / 10 - 1) * 8;
            h -= 5.2f * std::exp(-diamond * diamond / 1.4f);
            const float dot = std::hypot(u - mancala_dish_x(k) - mancala_spacing / 2, v - mancala_mid_y);
            if (k < 6)
                h -= 4.4f * (1 - smoothstep(2.0f, 3.2f, dot));
        }
    }
    // Each pit: a steep wall under the opening and a flat, rounded floor.
    const float sd = pit_opening_sd(u, v);
    if (sd < 0) {
        const float t = std::min(-sd / pit_wall, 1.0f);
        h -= pit_depth * (1 - (1 - t) * (1 - t));
    }
    // A rounded lip round each opening; between neighbouring pits the two lips make one ridge.
    h += 3.0f * std::exp(-std::pow((sd - 1.6f) / 1.6f, 2.0f));
    return h;
}

color wood_albedo(float u, float v)
{
    const float warp = fbm(u / 220, v / 90, 5, 3);
    const float g = fbm(u / 520 + warp * 0.5f, v / 20 + warp * 2.4f, 6, 4);
    const float rings = 0.5f + 0.5f * std::sin(g * 40);
    color base = mix(rgb(150, 90, 48), rgb(182, 118, 64), fbm(u / 90, v / 40, 7, 3));
    const float fine = value_noise(u / 1.3f, v / 14, 8);
    base = mix(base, rgb(104, 60, 32), 0.42f * std::pow(rings, 4.0f) + 0.12f * fine);
    return base;
}

color table_colour(float u, float v)
{
    // A slab of warm grey stone, calm where the balls travel and the messages are drawn.
    color c = mix(rgb(116, 110, 102), rgb(136, 128, 116), smoothstep(0.3f, 0.7f, fbm(u / 200, v / 200, 21, 4)));
    c = scaled(c, 1 + 0.05f * (fbm(u / 26, v / 26, 22, 3) - 0.5f));
    c = scaled(c, 1 + 0.07f * (fbm(u / 1.6f, v / 1.6f, 23, 2) - 0.5f));
    // Lichen in the two quiet corners.
    const float lichen = smoothstep(0.58f, 0.72f, fbm(u / 30, v / 30, 24, 3)) *
                         (smoothstep(260, 0, std::hypot(u - 1024, v)) + smoothstep(240, 0, std::hypot(u, v - 768)));
    c = mix(c, rgb(board_lichen.r, board_lichen.g, board_lichen.b), 0.35f * clamp01(lichen));
    // Evening light from the left, fading into the corners.
    c = scaled(c, 1.16f - 0.30f * (u / 1024));
    c = add_light(c, rgbf(1.0f, 0.72f, 0.45f), 0.06f * (1 - u / 1024));
    const float vx = (u - 512) / 620, vy = (v - 384) / 480;
    c = scaled(c, 1 - 0.22f * clamp01(vx * vx + vy * vy - 0.25f));
    // The board's soft shadow, thrown to the lower right.
    const float shadow = 1 - smoothstep(-14.0f, 22.0f, board_sd(u - 14, v - 12));
    return scaled(c, 1 - 0.5f * shadow);
}

}  // namespace

mancala_board_type paint_mancala_board()
{
    // Height field of the whole board, then light and shadows from it.
    std::vector<float> height(static_cast<size_t>(big_w) * big_h, 0.0f);
    for (int y = 0; y < big_h; ++y)
        for (int x = 0; x < big_w; ++x) {
            const float u = (x + 0.5f) / scale, v = (y + 0.5f) / scale;
            if (board_sd(u, v) < 2)
                height[static_cast<size_t>(y) * big_w + x] = board_height(u, v);
        }
    auto h_at = [&](int x, int y) {
        x = std::clamp(x, 0, big_w - 1);
        y = std::clamp(y, 0, big_h - 1);
        return height[static_cast<size_t>(y) * big_w + x];
    };
    // Direction towards the sun in the picture plane, and how fast a sunbeam climbs.
    const float lx = -0.828f, ly = -0.561f, climb = 0.88f;

    canvas background = make_canvas(big_w, big_h);
    canvas board = make_canvas(big_w, big_h);
    canvas openings = make_canvas(big_w, big_h);
    for (int y = 0; y < big_h; ++y)
        for (int x = 0; x < big_w; ++x) {
            const size_t i = static_cast<size_t>(y) * big_w + x;
            const float u = (x + 0.5f) / scale, v = (y + 0.5f) / scale;
            const color table = table_colour(u, v);
            const float cover = clamp01(0.5f - board_sd(u, v) * scale);
            color out = table;
            if (cover > 0) {
                const float h0 = height[i];
                const float dx = (h_at(x + 1, y) - h_at(x - 1, y)) / 2, dy = (h_at(x, y + 1) - h_at(x, y - 1)) / 2;
                float spec = 0;
                float lit = light_surface(-dx, -dy, 1.0f, spec, 30.0f);
                // Sunlight blocked by the pit's own wall.
                if (h0 < -1) {
                    float shade = 0;
                    for (float s = 2; s < 90; s += 2) {
                        const float above = h_at(static_cast<int>(x + lx * s), static_cast<int>(y + ly * s)) -
                                            (h0 + s * climb);
                        shade = std::max(shade, clamp01(above / 5));
                        if (shade >= 1)
                            break;
                    }
                    lit *= 1 - 0.8f * shade;
                }
                const float depth = clamp01(-h0 / pit_depth);
                color wood = wood_albedo(u, v);
                wood = scaled(wood, (0.42f + 0.62f * lit) * (1 - 0.35f * depth));
                wood = add_light(wood, rgbf(1.0f, 0.9f, 0.7f), 0.30f * spec * (1 - depth));
                out = mix(table, with_alpha(wood, 1), cover);
                board.px[i] = {wood.r * cover, wood.g * cover, wood.b * cover, cover};
            }
            background.px[i] = {out.r, out.g, out.b, 1};
            const float open = clamp01(0.5f - pit_opening_sd(u, v) * scale);
            openings.px[i] = {open, open, open, open};
        }
    mancala_board_type result;
    result.background = resize(background, 1024, 768);
    canvas small_board = resize(board, 1024, 768);
    const canvas small_open = resize(openings, 1024, 768);
    for (size_t i = 0; i < small_board.px.size(); ++i) {
        // Exactly clear inside the openings, so every ball in a pit stays visible.
        float keep = small_open.px[i].a > 0.999f ? 0.0f : 1 - small_open.px[i].a;
        // The Wizard's face is drawn before the overlay and overlaps the board's corner: leave
        // that corner to the background there, which holds the same wood.
        const int x = static_cast<int>(i % 1024), y = static_cast<int>(i / 1024);
        if (x < wizard_x1 && y < wizard_y1)
            keep = 0;
        color& p = small_board.px[i];
        p = {p.r * keep, p.g * keep, p.b * keep, p.a * keep};
    }
    result.overlay = crop(small_board, mancala_top_x, mancala_top_y, mancala_top_w, mancala_top_h);
    return result;
}
