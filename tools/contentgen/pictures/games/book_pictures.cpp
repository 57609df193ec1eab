/*
 * Paints four book pictures, each on a canvas several times too large that is shrunk at the end,
 * which smooths the edges. Most shapes are distance functions, negative inside, worked out in
 * picture pixels and multiplied by the scale s to give canvas pixels. Painting goes from back to
 * front, so the order of the calls decides what covers what. Noise takes fixed numbers as seeds,
 * which keeps the pictures the same on every run.
 */
#include "book_pictures.h"

#include <cmath>
#include <vector>

#include "jigsaw_layout.h"
#include "layout/books.h"
#include "mancala_geometry.h"
#include "mancala_scene.h"
#include "paint_helpers.h"
#include "raster/filters.h"
#include "raster/noise.h"
#include "raster/shapes.h"
#include "raster/text.h"

namespace {

constexpr int cell_w = book_cell_width, cell_h = book_cell_height;

}  // namespace

canvas paint_game_book_mancala(const mancala_board_type& board)
{
    // A game in progress on the real board, the whole board brought down to the picture's
    // width and laid on the Wizard's starry cloth: no stone table shows round its corners.
    constexpr int pw = 208, ph = 145, s = 3;
    const std::array<int, 14> counts = {9, 4, 5, 3, 7, 2, 4, 6, 4, 1, 5, 3, 6, 4};
    const canvas scene = compose_mancala_scene(board, counts, 0x6a3e);
    const float bw = mancala_board_x1 - mancala_board_x0, bh = mancala_board_y1 - mancala_board_y0;
    // The width alone sets the scale: the board becomes 200 pixels wide, which leaves a margin of
    // 4 on either side. The height follows in proportion, and top sits two pixels above the
    // centred position.
    const float fit = (pw - 8.0f) / bw;
    const float left = (pw - bw * fit) / 2, top = (ph - bh * fit) / 2 - 2;
    // Undoes the placing of the board step by step, then multiplies the distance by fit to turn
    // board units into picture pixels. Canvas x 12 is picture x 4, which is left, and so lands on
    // mancala_board_x0. Callers multiply by s when they need canvas pixels.
    auto board_sd = [&](float x, float y) {
        // In picture pixels, from a point of the big canvas.
        const float u = mancala_board_x0 + (x / s - left) / fit, v = mancala_board_y0 + (y / s - top) / fit;
        return sd_box(u, v, mancala_board_x0, mancala_board_y0, mancala_board_x1, mancala_board_y1,
                      mancala_board_radius) *
               fit;
    };
    canvas big = make_canvas(pw * s, ph * s);
    fill_pixels(big, [&](float x, float y) {
        const float u = x / s, v = y / s;
        const float folds = fbm(u / 30, v / 9, 311, 3);
        color c = mix(rgb(34, 24, 74), rgb(58, 40, 108), smoothstep(0.3f, 0.75f, folds));
        // All points in a square of 1.5 picture pixels share one hash, so a star is a small block
        // and not a single canvas pixel. Stars begin to show at a hash of 0.985 and are full at
        // 0.995.
        const float star = smoothstep(0.985f, 0.995f,
                                      cell_hash(static_cast<int>(u / 1.5f), static_cast<int>(v / 1.5f), 312));
        c = mix(c, rgb(214, 220, 255), star * 0.8f);
        // Darkens the cloth towards its corners: the factor is 1.1 in the middle and 1.1 - 0.8 *
        // 0.5 = 0.7 at a corner.
        const float dx = (u - pw / 2.0f) / pw, dy = (v - ph / 2.0f) / ph;
        return with_alpha(scaled(c, 1.1f - 0.8f * (dx * dx + dy * dy)), 1);
    });
    // The board's soft shadow on the cloth, thrown to the lower right like the light on the table.
    fill_sdf_soft(
        big, [&](float x, float y) { return board_sd(x - 2.5f * s, y - 2.5f * s) * s; }, rgb(8, 4, 20, 0.6f), 4.0f * s,
        0, 0, big.w - 1, big.h - 1);
    // The crop is a plain rectangle and still has the table in its corners; the loop below cuts
    // them off. Sizes are rounded, not truncated, because a product meant to be 600 may come out
    // slightly less as a float.
    const int x0 = static_cast<int>(mancala_board_x0), y0 = static_cast<int>(mancala_board_y0);
    canvas board_big = resize(crop(scene, x0, y0, static_cast<int>(bw), static_cast<int>(bh)),
                              static_cast<int>(std::lround(bw * fit * s)), static_cast<int>(std::lround(bh * fit * s)));
    const int bx = static_cast<int>(std::lround(left * s)), by = static_cast<int>(std::lround(top * s));
    for (int y = 0; y < board_big.h; ++y)
        for (int x = 0; x < board_big.w; ++x) {
            // Coverage falls from 1 to 0 across one canvas pixel: a distance of -0.5 gives 1, 0
            // gives a half and 0.5 gives 0. Adding bx and by moves the point from the cropped
            // board to the big canvas, where board_sd expects it.
            const float cover = clamp01(0.5f - board_sd(bx + x + 0.5f, by + y + 0.5f) * s);
            color& p = board_big.px[static_cast<size_t>(y) * board_big.w + x];
            // Colour is scaled along with alpha, so a pixel outside the rounded board becomes zero
            // in all four channels.
            p = {p.r * cover, p.g * cover, p.b * cover, p.a * cover};
        }
    draw_canvas(big, board_big, bx, by);
    canvas picture = resize(big, pw, ph);
    transform(picture, [](color c, float, float) { return with_alpha(c, 1); });
    return picture;
}

canvas paint_gold_frame()
{
    constexpr int s = 4;
    // The opening the game picture shows through, both corners inside it.
    const float ox0 = game_picture_dx, oy0 = game_picture_dy, ox1 = game_picture_right + 1,
                oy1 = game_picture_bottom + 1;
    // Height of the frame's relief at a point in picture pixels; the painting below uses only its
    // slopes.
    auto height = [&](float x, float y) {
        const float to_opening = -sd_box(x, y, ox0, oy0, ox1, oy1);  // negative outside the opening
        const float to_edge = -sd_box(x, y, 0, 0, cell_w, cell_h, 7);
        const float d_in = -to_opening;
        // Runs from 0 at the opening to 1 at the outer edge, so the same profile stretches or
        // narrows with the frame. A point 3 pixels from the opening and 9 from the edge gets 0.25.
        // Slope samples that fall inside the opening are clamped to 0.
        const float t = clamp01(d_in / (d_in + to_edge));
        // A bead at the opening, a cove, a broad rounded ridge and a small outer step.
        float h = 1.6f * std::exp(-std::pow((t - 0.06f) / 0.05f, 2.0f)) +
                  4.2f * std::exp(-std::pow((t - 0.56f) / 0.22f, 2.0f)) +
                  1.2f * smoothstep(0.86f, 0.9f, t) * (1 - smoothstep(0.96f, 1.0f, t));
        // Rosettes at the corners and a jewel's setting at the top.
        const float corners[4][2] = {{11.5f, 10.5f}, {241.5f, 10.5f}, {11.5f, 178.5f}, {241.5f, 178.5f}};
        // The cosine of eight times the angle makes eight petals, whose reach varies between 4.25
        // and 8.5 pixels. Taking the larger height lets a rosette rise out of the ridge without
        // adding to it. Away from a rosette its term is still 1, which makes 1 the lowest height
        // on the frame.
        for (const auto& cr : corners) {
            const float dx = x - cr[0], dy = y - cr[1], rr = std::hypot(dx, dy);
            const float petals = 0.75f + 0.25f * std::cos(8 * std::atan2(dy, dx));
            h = std::max(h, 6.0f * (1 - smoothstep(0.0f, 8.5f * petals, rr)) + 1.0f);
        }
        const float jewel = std::hypot(x - 126.5f, y - 10.5f);
        h = std::max(h, 5.0f * (1 - smoothstep(5.0f, 8.0f, jewel)) + 0.5f);
        return h;
    };
    canvas big = make_canvas(cell_w * s, cell_h * s);
    fill_pixels(big, [&](float bx, float by) {
        const float x = bx / s, y = by / s;
        // The right and lower limits are excluded because they lie one past the game picture's
        // last column and row. Pixels in the opening stay transparent with a hard edge, while the
        // outer edge is softened by outer.
        const bool in_opening = x >= ox0 && x < ox1 && y >= oy0 && y < oy1;
        const float outer = clamp01(0.5f - sd_box(x, y, 0, 0, cell_w, cell_h, 7) * s);
        if (in_opening || outer <= 0)
            return color{};
        // Slopes are taken between two heights 0.3 pixels either side of the point, hence the
        // division by 0.6. They are negated for the lighting because a surface faces away from the
        // direction in which it rises.
        const float e = 0.3f;
        const float gx = (height(x + e, y) - height(x - e, y)) / (2 * e),
                    gy = (height(x, y + e) - height(x, y - e)) / (2 * e);
        float spec = 0;
        const float lit = light_surface(-gx * 0.5f, -gy * 0.5f, 1.0f, spec, 24.0f);
        const float jewel = std::hypot(x - 126.5f, y - 10.5f);
        color c;
        // The setting is flat out to 5 pixels, so the jewel is evenly lit except for a thin rim.
        if (jewel < 5.2f) {
            c = mix(rgb(120, 10, 30), rgb(230, 40, 70), clamp01(lit * 0.7f));
            c = add_light(c, rgbf(1, 0.9f, 0.9f), 0.9f * spec);
        } else {
            const color gold = mix(rgb(170, 116, 34), rgb(236, 190, 84), fbm(x / 6, y / 6, 301, 2) * 0.4f + 0.3f);
            c = scaled(gold, 0.35f + 0.62f * lit);
            c = add_light(c, rgbf(1, 0.96f, 0.8f), 0.75f * spec);
        }
        return with_alpha(c, outer);
    });
    return resize(big, cell_w, cell_h);
}

canvas paint_puzzle_book_hexagon(const canvas& mosaic)
{
    constexpr int s = 3;
    // The mosaic, finished, lying on the blue of the puzzle's table.
    const float fit = std::min((cell_w - 18.0f) / jigsaw_width, (cell_h - 14.0f) / jigsaw_height);
    // The smaller ratio keeps the mosaic's proportions and leaves at least 9 pixels at the sides
    // and 7 above and below. If the width is the limit, mw is about 235 and mx is 9.
    const int mw = static_cast<int>(jigsaw_width * fit), mh = static_cast<int>(jigsaw_height * fit);
    const int mx = (cell_w - mw) / 2, my = (cell_h - mh) / 2;
    canvas big = make_canvas(cell_w * s, cell_h * s);
    fill_pixels(big, [](float x, float y) {
        const float dx = (x / s - cell_w / 2.0f) / cell_w, dy = (y / s - cell_h / 2.0f) / cell_h;
        // Besides darkening outwards, the light drops from left to right: halfway up, the left
        // edge gets 0.955 and the right edge 0.875.
        const float light = 1.08f - 0.5f * (dx * dx + dy * dy) - 0.08f * (x / s / cell_w);
        return scaled(rgb(20, 219, 255), light);
    });
    // The shadow lies 4 pixels right and 5 down from the mosaic, and must be painted before it.
    fill_sdf_soft(
        big,
        [&](float x, float y) {
            return sd_box(x, y, (mx + 4.0f) * s, (my + 5.0f) * s, (mx + mw + 4.0f) * s, (my + mh + 5.0f) * s, 8.0f * s);
        },
        rgb(0, 40, 70, 0.35f), 6.0f * s, 0, 0, big.w - 1, big.h - 1);
    const canvas scaled_mosaic = resize(mosaic, mw * s, mh * s);
    draw_canvas(big, scaled_mosaic, mx * s, my * s);
    // The piece outlines drawn again, finely, so the hexagons still read at this size.
    const float k = fit * s;
    // Pieces are counted from 1 here. Outline points are in the mosaic's own units, so k scales
    // them and mx and my move them to where it was drawn.
    for (int n = 1; n <= jigsaw_piece_count; ++n) {
        std::vector<vec2> line;
        for (const vec2& p : jigsaw_layout().pieces[n].outline)
            line.push_back({mx * s + p.x * k, my * s + p.y * k});
        // Repeating the first point closes the outline; without it the last side would be missing.
        // Each outline needs at least one point for this.
        line.push_back(line.front());
        stroke_polyline(big, line, 1.0f * s * 0.9f, rgb(40, 30, 20, 0.45f));
    }
    return resize(big, cell_w, cell_h);
}

// Layers the scene from the background through trunks, stump and box to the ferns. Positions are
// in picture pixels and are doubled for the canvas.
canvas paint_mancala_clue()
{
    constexpr int s = 2;
    const float label_x = clue_label_dx, label_y = clue_label_dy;  // the game's "clue" label: keep it quiet
    canvas big = make_canvas(cell_w * s, cell_h * s);
    // A glade in the evening wood: dark foliage behind, warm light falling from the left.
    fill_pixels(big, [&](float bx, float by) {
        const float x = bx / s, y = by / s;
        // The ground's edge waves between y 112 and 124.
        const float ground_line = 118 + 6 * std::sin(x / 40);
        color c;
        if (y < ground_line) {
            const float leaves = fbm(x / 14, y / 14, 401, 4);
            // Light leaves fade downwards: their share is full at the top and halved at y 80.
            c = mix(rgb(24, 52, 34), rgb(70, 110, 62), smoothstep(0.35f, 0.75f, leaves) * (1 - y / 160));
            c = mix(c, rgb(36, 70, 44), 0.5f * (1 - smoothstep(0.0f, 60.0f, std::hypot(x - label_x, y - label_y))));
        } else {
            const float moss = fbm(x / 10, y / 6, 402, 4);
            c = mix(rgb(66, 86, 40), rgb(108, 120, 58), moss);
            c = mix(c, rgb(120, 86, 52), 0.4f * smoothstep(0.6f, 0.8f, fbm(x / 5, y / 3, 403, 2)));  // fallen leaves
            c = scaled(c, 0.8f + 0.3f * smoothstep(ground_line, ground_line + 60, y));
        }
        // Shafts of evening sun slanting down from the upper left.
        const float shaft = std::pow(0.5f + 0.5f * std::sin((x - y * 0.55f) / 11), 6.0f) *
                            smoothstep(0.4f, 0.7f, fbm(x / 60, 3, 404, 2));
        // The sixth power narrows the sine to thin bands, about 69 pixels apart. The last factor
        // keeps them off the label: it is 0 at the label's point and 1 from 50 pixels away.
        c = add_light(c, rgbf(1.0f, 0.85f, 0.55f),
                      0.22f * shaft * (1 - smoothstep(0.0f, 50.0f, -(std::hypot(x - label_x, y - label_y) - 50))));
        return with_alpha(c, 1);
    });
    // Tree trunks standing behind the glade, kept away from the label.
    const float trunks[3][2] = {{108, 7}, {226, 15}, {250, 9}};
    // Each pair is a trunk's centre and half its width, so {108, 7} spans 101 to 115. Wider trunks
    // reach slightly lower, and the last one runs past the right edge.
    for (const auto& t : trunks) {
        const float tx = t[0], tw = t[1];
        fill_sdf(
            big, [&](float x, float y) { return sd_box(x / s, y / s, tx - tw, -5, tx + tw, 124 + tw * 0.3f, 2) * s; },
            [&](float x, float y) {
                const float u = (x / s - tx) / tw;
                const float bark = ridged(x / s / 2.5f, y / s / 9, 405, 3);
                color c = mix(rgb(56, 42, 30), rgb(110, 86, 60), clamp01(0.5f - 0.55f * u));
                return scaled(c, 0.8f + 0.35f * bark);
            },
            static_cast<int>((tx - tw - 2) * s), 0, static_cast<int>((tx + tw + 2) * s), static_cast<int>(140 * s));
    }
    // The stump, its soft shadow and its roots.
    const float cx = 168, top_y = 112, rx = 40, ry = 13, base_y = 150;
    fill_sdf_soft(
        big, [&](float x, float y) { return sd_ellipse(x / s, y / s, cx + 14, base_y + 4, rx + 20, 10) * s; },
        rgb(10, 20, 6, 0.55f), 16, 0, 0, big.w - 1, big.h - 1);
    // Roots: tapered, flaring out from the foot of the stump.
    for (int k = -2; k <= 2; ++k) {
        // The middle root would point straight at the viewer's side of the stump, so only two on
        // each side are painted. For k = 2 the root starts around x 202 and ends at 228.
        if (k == 0)
            continue;
        const float root_x = cx + k * 17, tip_x = cx + k * 30, tip_y = base_y + 9 - std::abs(k) * 2;
        // The root narrows from 14 pixels to 3 and starts 10 above the foot, where the stump
        // painted next covers the joint. These points are already in canvas pixels, so the
        // distance is not multiplied by s; taking 2 off it rounds the corners.
        const std::vector<vec2> root = {{(root_x - 7) * s, (base_y - 10) * s},
                                        {(root_x + 7) * s, (base_y - 10) * s},
                                        {(tip_x + 1.5f) * s, tip_y * s},
                                        {(tip_x - 1.5f) * s, (tip_y + 1) * s}};
        fill_sdf(
            big, [&root](float x, float y) { return sd_polygon(x, y, root) - 2.0f; },
            [&](float x, float y) {
                const float bark = ridged(x / s / 3, y / s / 3, 409, 3);
                return scaled(k < 0 ? rgb(112, 82, 52) : rgb(74, 54, 34), 0.8f + 0.3f * bark);
            },
            0, static_cast<int>((base_y - 14) * s), big.w - 1, big.h - 1);
    }
    fill_sdf(
        big,
        [&](float x, float y) {
            const float u = x / s, v = y / s;
            const float body = sd_box(u, v, cx - rx, top_y, cx + rx, base_y, 0);
            const float bottom = sd_ellipse(u, v, cx, base_y, rx, ry * 0.8f);
            // The smaller distance joins the two shapes, giving the straight trunk a curved foot
            // that reaches y 160.4.
            return std::min(body, bottom) * s;
        },
        [&](float x, float y) {
            const float u = (x / s - cx) / rx;
            const float bark = ridged(x / s / 2.2f, y / s / 10, 406, 3);
            color c = mix(rgb(126, 92, 58), rgb(66, 46, 30), smoothstep(-0.8f, 0.9f, u));
            return scaled(c, 0.75f + 0.4f * bark);
        },
        static_cast<int>((cx - rx - 2) * s), static_cast<int>((top_y - 2) * s), static_cast<int>((cx + rx + 2) * s),
        static_cast<int>((base_y + ry + 2) * s));
    // The cut face comes after the body, because its lower half has to cover the bark. The sine
    // makes about four rings between centre and rim, and the outer part darkens into bark.
    fill_sdf(
        big, [&](float x, float y) { return sd_ellipse(x / s, y / s, cx, top_y, rx, ry) * s; },
        [&](float x, float y) {
            const float dx = (x / s - cx) / rx, dy = (y / s - top_y) / ry;
            const float rr = std::hypot(dx, dy);
            color c = mix(rgb(222, 182, 124), rgb(188, 146, 92), 0.5f + 0.5f * std::sin(rr * 26));
            c = mix(c, rgb(112, 80, 48), smoothstep(0.86f, 0.97f, rr));
            return scaled(c, 1.05f - 0.2f * dx);
        },
        static_cast<int>((cx - rx - 2) * s), static_cast<int>((top_y - ry - 2) * s),
        static_cast<int>((cx + rx + 2) * s), static_cast<int>((top_y + ry + 2) * s));
    // The little wooden number box sitting on the stump.
    const float bx0 = cx - 23, bx1 = cx + 21, by0 = top_y - 20, by1 = top_y + 2;
    fill_sdf_soft(
        big, [&](float x, float y) { return sd_box(x / s, y / s, bx0 + 4, by1 - 5, bx1 + 8, by1 + 3, 3) * s; },
        rgb(40, 20, 5, 0.55f), 7, 0, 0, big.w - 1, big.h - 1);
    // The body starts at by0 + 6 while the lid painted next ends at by0 + 7, so they overlap by a
    // pixel and leave no gap.
    fill_sdf(
        big, [&](float x, float y) { return sd_box(x / s, y / s, bx0, by0 + 6, bx1, by1, 1.5f) * s; },
        [&](float x, float y) {
            const float u = x / s, v = y / s;
            color c = mix(rgb(150, 84, 38), rgb(190, 120, 58), fbm(u / 6, v / 1.5f, 407, 3));
            return scaled(c, 1.1f - 0.35f * (u - bx0) / (bx1 - bx0));
        },
        static_cast<int>((bx0 - 2) * s), static_cast<int>((by0 - 2) * s), static_cast<int>((bx1 + 2) * s),
        static_cast<int>((by1 + 2) * s));
    // The lid stands out 1.5 pixels on each side, and its light falls from 1.15 at the upper left
    // to 0.6 at the lower right.
    fill_sdf(
        big, [&](float x, float y) { return sd_box(x / s, y / s, bx0 - 1.5f, by0, bx1 + 1.5f, by0 + 7, 2) * s; },
        [&](float x, float y) {
            const float u = x / s, v = y / s;
            color c = mix(rgb(176, 106, 50), rgb(212, 146, 76), fbm(u / 6, v / 1.5f, 408, 3));
            c = scaled(c, 1.15f - 0.35f * (u - bx0) / (bx1 - bx0) - 0.2f * (v - by0) / 7);
            return c;
        },
        static_cast<int>((bx0 - 4) * s), static_cast<int>((by0 - 2) * s), static_cast<int>((bx1 + 4) * s),
        static_cast<int>((by0 + 9) * s));
    // Carved number marks on the front of the box.
    const char* marks[4] = {"1", "2", "3", "4"};
    // The marks start at x 150, 160, 170 and 180, half a pixel below the lid.
    for (int k = 0; k < 4; ++k) {
        const canvas t = text_canvas(typeface::arial_bold, 9 * s, marks[k], rgb(250, 226, 160));
        draw_canvas(big, t, static_cast<int>((bx0 + 5 + k * 10) * s), static_cast<int>((by0 + 7.5f) * s));
    }
    // Fern fronds in the foreground, away from the label.
    for (int k = 0; k < 7; ++k) {
        // The stems start at y 192, below the picture's last row, so their feet stay out of sight.
        const float fx = 100 + k * 24 + 5 * std::sin(k * 2.3f), fy = 192;
        const float lean = (k % 2 ? 1.0f : -1.0f) * (14 + (k % 3) * 5), tall = 26 + (k % 4) * 6;
        const color leaf = k % 3 == 0 ? rgb(58, 100, 42) : rgb(88, 134, 56);
        std::vector<vec2> stem;
        for (int i = 0; i <= 16; ++i) {
            const float t = i / 16.0f;
            // The sideways part grows with the square of t, so a stem starts upright and bends
            // over towards its tip.
            stem.push_back({fx + lean * t * t, fy - tall * t});
        }
        std::vector<vec2> big_stem;
        for (const vec2& p : stem)
            big_stem.push_back({p.x * s, p.y * s});
        stroke_polyline(big, big_stem, 1.2f * s, leaf);
        // Starting at 2 leaves the foot bare, and stopping at 15 keeps i + 1 within the 17 points.
        // Leaflets shorten from about 6.6 pixels to 0.9. The length len cannot be zero, since
        // every step of the stem rises.
        for (int i = 2; i < 16; ++i) {
            const vec2 p = stem[static_cast<size_t>(i)], q = stem[static_cast<size_t>(i + 1)];
            const float dx = q.x - p.x, dy = q.y - p.y, len = std::hypot(dx, dy);
            const float nx = -dy / len, ny = dx / len, l = 7.5f * (1 - i / 17.0f);
            for (int side = -1; side <= 1; side += 2)
                stroke_line(big, {p.x * s, p.y * s},
                            {(p.x + side * nx * l - dx * 0.6f) * s, (p.y + side * ny * l - 1.5f) * s}, 1.7f * s, leaf);
        }
    }
    canvas picture = resize(big, cell_w, cell_h);
    // The corners are darkened after shrinking, so x and y are picture pixels here: the factor is
    // 1.05 in the middle and 0.7 at a corner.
    transform(picture, [](color c, float x, float y) {
        const float dx = (x - cell_w / 2.0f) / cell_w, dy = (y - cell_h / 2.0f) / cell_h;
        return with_alpha(scaled(c, 1.05f - 0.7f * (dx * dx + dy * dy)), 1);
    });
    return picture;
}
