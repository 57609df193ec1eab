#include "illustrations.h"

#include <array>
#include <cmath>
#include <vector>

#include "diagram_kit.h"
#include "raster/io.h"
#include "raster/text.h"

namespace {

constexpr float pi = 3.14159265f;

// A closed rounded rectangle, walked the way the balls go round the board: along the bottom to
// the right, up the right end, along the top to the left, down the left end.
std::vector<vec2> sowing_loop(float x0, float y0, float x1, float y1, float r)
{
    std::vector<vec2> pts;
    // Angles in screen terms (y down), each corner from the side before it to the side after.
    auto corner = [&pts, r](float cx, float cy, float a0, float a1) {
        for (int i = 0; i <= 8; ++i) {
            const float a = a0 + (a1 - a0) * static_cast<float>(i) / 8;
            pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
    };
    corner(x0 + r, y1 - r, pi, pi / 2);    // left side down into the bottom
    corner(x1 - r, y1 - r, pi / 2, 0);     // bottom into the right side
    corner(x1 - r, y0 + r, 0, -pi / 2);    // right side up into the top
    corner(x0 + r, y0 + r, -pi / 2, -pi);  // top into the left side
    pts.push_back(pts.front());
    return pts;
}

// The whole board from above, dealt as a round starts, with the way the balls travel round it.
void write_board(const std::filesystem::path& path)
{
    canvas c = make_canvas(410, 152);
    const std::vector<vec2> loop = sowing_loop(8, 20, 402, 130, 22);
    stroke_polyline(c, loop, 2.5f, arrow_red());
    paint_board(c, 22, 29, 388, 121, 41);
    paint_dish(c, 48, 75, 16, 36);
    paint_dish(c, 362, 75, 16, 36);
    const std::array<int, 6> top = {4, 3, 5, 4, 3, 5}, bottom = {5, 3, 4, 4, 5, 3};
    for (int i = 0; i < 6; ++i) {
        const float x = 87.5f + 47.0f * static_cast<float>(i);
        paint_dish(c, x, 54, 15, 15);
        paint_dish(c, x, 96, 15, 15);
        paint_heap(c, x, 54, 4, top[static_cast<size_t>(i)], i);
        paint_heap(c, x, 96, 4, bottom[static_cast<size_t>(i)], i + 3);
    }
    // Heads on the loop: right along the bottom, up the right, left along the top, down the left.
    paint_arrow(c, {190, 130}, {214, 130}, 2.5f, arrow_red());
    paint_arrow(c, {402, 87}, {402, 63}, 2.5f, arrow_red());
    paint_arrow(c, {220, 20}, {196, 20}, 2.5f, arrow_red());
    paint_arrow(c, {8, 63}, {8, 87}, 2.5f, arrow_red());
    paint_label(c, "the Wizard's dishes", 205, 8);
    paint_label(c, "his store", 48, 142);
    paint_label(c, "your dishes", 205, 142);
    paint_label(c, "your store", 362, 142);
    save_png(c, path, {.masked = true});
}

// A piece of board: `columns` dish columns from x0 on and the player's store after them.
void paint_fragment(canvas& c, float x0, float y0, int columns, float pitch, float r)
{
    const float width = pitch * static_cast<float>(columns) + 52;
    paint_board(c, x0, y0, x0 + width, y0 + 4 * r + 30, 57);
    for (int i = 0; i < columns; ++i) {
        const float x = x0 + 12 + r + pitch * static_cast<float>(i);
        paint_dish(c, x, y0 + r + 10, r, r);
        paint_dish(c, x, y0 + 3 * r + 20, r, r);
    }
}

// Before and after a capture: the last ball lands in an empty dish of the player's row below a
// full dish of the Wizard's, and both go to the player's store.
void write_capture(const std::filesystem::path& path)
{
    canvas c = make_canvas(410, 124);
    const float r = 14, pitch = 40;
    for (int panel = 0; panel < 2; ++panel) {
        const float x0 = 4 + 214.0f * static_cast<float>(panel);
        paint_fragment(c, x0, 4, 3, pitch, r);
        const float top_y = 4 + r + 10, bottom_y = 4 + 3 * r + 20;
        const float col0 = x0 + 12 + r, col1 = col0 + pitch, col2 = col1 + pitch;
        const float store_x = x0 + 12 + pitch * 3 + 14;
        paint_dish(c, store_x, (top_y + bottom_y) / 2, 14, 36);
        paint_heap(c, col0, top_y, 4, 3, 0);
        paint_heap(c, col2, top_y, 4, 5, 2);
        paint_heap(c, col2, bottom_y, 4, 2, 4);
        if (panel == 0) {
            paint_heap(c, col0, bottom_y, 4, 1, 5);
            paint_heap(c, col1, top_y, 4, 4, 1);
            paint_curved_arrow(c, {col0 + 4, bottom_y + 9}, {(col0 + col1) / 2, bottom_y + 30},
                               {col1 - 4, bottom_y + 10}, 2.2f, arrow_red());
            paint_label(c, "last ball lands here", x0 + 90, 113);
        } else {
            paint_heap(c, store_x, (top_y + bottom_y) / 2 - 9, 4, 5, 1);
            std::vector<vec2> ring;
            for (int i = 0; i <= 32; ++i) {
                const float a = 2 * pi * static_cast<float>(i) / 32;
                ring.push_back({col1 + (r + 3) * std::cos(a), top_y + (r + 3) * std::sin(a)});
            }
            paint_dashed_polyline(c, ring, 1.8f, 4, arrow_red());
            for (vec2& p : ring)
                p.y += bottom_y - top_y;
            paint_dashed_polyline(c, ring, 1.8f, 4, arrow_red());
            paint_label(c, "both go to your store", x0 + 90, 113);
        }
    }
    paint_arrow(c, {190, 50}, {212, 50}, 3, arrow_red());
    save_png(c, path, {.masked = true});
}

// Three balls three steps from the store: the last one drops into the store.
void write_extra_turn(const std::filesystem::path& path)
{
    canvas c = make_canvas(410, 132);
    paint_board(c, 6, 34, 404, 104, 63);
    const float y = 69, r = 21;
    const std::array<float, 4> xs = {48, 118, 188, 258};
    const std::array<int, 4> counts = {4, 3, 2, 5};
    for (size_t i = 0; i < xs.size(); ++i) {
        paint_dish(c, xs[i], y, r, r);
        paint_heap(c, xs[i], y, 5, counts[i], static_cast<int>(i) * 2);
    }
    const float store_x = 350;
    paint_dish(c, store_x, y, 34, 24);
    paint_heap(c, store_x, y, 5, 2, 6);
    const std::array<float, 4> stops = {118, 188, 258, store_x};
    const char* const numbers[] = {"1", "2", "3"};
    for (size_t i = 0; i < 3; ++i) {
        const float a = stops[i] + 6, b = stops[i + 1] - 8;
        paint_curved_arrow(c, {a, 44}, {(a + b) / 2, 2}, {b, 42}, 2.2f, arrow_red());
        paint_label(c, numbers[i], (a + b) / 2, 13, 15);
    }
    paint_label(c, "three balls, three steps: you move again", 205, 120);
    save_png(c, path, {.masked = true});
}

// The Wizard's row with the score he gives each of his dishes: the balls his store would hold
// after the move, and five more for a move that ends in the store. The best one is ringed.
void write_wizard_choice(const std::filesystem::path& path)
{
    canvas c = make_canvas(410, 108);
    paint_board(c, 4, 26, 406, 86, 71);
    const float y = 56, r = 20;
    paint_dish(c, 32, y, 16, 24);
    paint_heap(c, 32, y, 4, 3, 4);
    // Dishes 1 to 6 from the left; he sows towards his store on the left.
    const std::array<int, 6> balls = {2, 2, 5, 3, 1, 3};
    const std::array<const char*, 6> scores = {"4", "9", "4", "3", "3", "3"};
    constexpr size_t best = 1;
    for (size_t i = 0; i < balls.size(); ++i) {
        const float x = 90 + 58.0f * static_cast<float>(i);
        if (i == best)
            fill_sdf_soft(
                c, [=](float px, float py) { return std::fabs(sd_circle(px, py, x, y, r + 4)) - 1.5f; },
                rgb(255, 214, 90, 0.95f), 4, static_cast<int>(x - r - 12), static_cast<int>(y - r - 12),
                static_cast<int>(x + r + 12), static_cast<int>(y + r + 12));
        paint_dish(c, x, y, r, r);
        paint_heap(c, x, y, 5, balls[i], static_cast<int>(i) * 3);
        if (i == best)
            draw_text_centred(c, typeface::arial_bold, 17, scores[i], x, 12, arrow_red());
        else
            paint_label(c, scores[i], x, 12, 16);
    }
    paint_label(c, "his store after the move, +5 if he moves again", 205, 98);
    save_png(c, path, {.masked = true});
}

// A piece put down near its place snaps in and glows.
void write_snap(const std::filesystem::path& path)
{
    canvas c = make_canvas(410, 124);
    const float r = 40;
    std::vector<vec2> outline = hexagon_points(80, 56, r);
    outline.push_back(outline.front());
    paint_dashed_polyline(c, outline, 1.8f, 5, ink());
    paint_tile(c, 96, 46, r, 6);
    paint_arrow(c, {170, 56}, {236, 56}, 3, arrow_red());
    paint_tile_glow(c, 318, 56, r);
    paint_tile(c, 318, 56, r, 6);
    paint_label(c, "close to its place", 84, 113);
    paint_label(c, "it snaps in and glows", 318, 113);
    save_png(c, path, {.masked = true});
}

// Two neighbouring pieces put down side by side, as they lie in the picture, become one.
void write_join(const std::filesystem::path& path)
{
    canvas c = make_canvas(410, 132);
    const float r = 32;
    const float dx = 1.5f * r, dy = std::sqrt(3.0f) / 2 * r;
    paint_tile(c, 44, 70, r, 6);
    paint_tile(c, 44 + dx + 14, 70 - dy - 8, r, 3);
    paint_arrow(c, {44 + dx + 6, 70 - dy + 16}, {44 + dx - 4, 70 - dy + 22}, 2.2f, arrow_red());
    paint_arrow(c, {170, 60}, {226, 60}, 3, arrow_red());
    paint_tile_glow(c, 276, 70, r);
    paint_tile_glow(c, 276 + dx, 70 - dy, r);
    paint_tile(c, 276, 70, r, 6);
    paint_tile(c, 276 + dx, 70 - dy, r, 3);
    paint_label(c, "neighbours, side by side", 84, 118);
    paint_label(c, "joined: they move as one", 300, 118);
    save_png(c, path, {.masked = true});
}

}  // namespace

void write_book_illustrations(const std::filesystem::path& out)
{
    const std::filesystem::path dir = out / "images/book/pages";
    std::filesystem::create_directories(dir);
    write_board(dir / "mancala_board.png");
    write_capture(dir / "mancala_capture.png");
    write_extra_turn(dir / "mancala_extra_turn.png");
    write_wizard_choice(dir / "wizard_choice.png");
    write_snap(dir / "hexagon_snap.png");
    write_join(dir / "hexagon_join.png");
}
