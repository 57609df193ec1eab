/*
 * Composes the book page headings: an art function fills the left part of a canvas three times the
 * final size, title writes the right part, and the result is shrunk and saved with soft alpha. Two
 * coordinate systems meet here. The paint calls take final picture units and scale them through
 * at_ss, while text, canvas sizes and pixel transforms use enlarged pixels, hence the many factors
 * of ss. Mixing them up puts a part at three times or a third of its place.
 */
#include "headings.h"

#include <cmath>
#include <string>
#include <vector>

#include "finish.h"
#include "paint.h"
#include "raster/noise.h"
#include "raster/text.h"
#include "wizard.h"

namespace {

constexpr int pic_w = 414, pic_h = 150;
constexpr int art_w = 176;  // the drawing on the left, the title on the right
constexpr int ss = 3;

const color ink = rgb(72, 38, 22);
const color title_red = rgb(140, 44, 30);
const color flourish_gold = rgb(190, 140, 60);

const place_type at_ss{static_cast<float>(ss), 0, 0};

// Two lines of title, centred over the right-hand part, with a flourish underneath.
void title(canvas& c, const char* small_line, const char* big_line)
{
    // The middle of the right-hand part in enlarged pixels: (176 + 414) / 2 * 3 = 885, which is
    // 295 in picture units.
    const float cx = (art_w + pic_w) / 2.0f * ss;
    const text_extent a = measure_text(typeface::tahoma, 26 * ss, small_line);
    draw_text(c, typeface::tahoma, 26 * ss, small_line, cx - a.w / 2.0f, 22.0f * ss, ink);
    int px = 44;
    // Starts at 44 and shrinks until the line fits into 414 - 176 - 16 = 222 picture units, so
    // longer titles come out smaller.
    while (measure_text(typeface::tahoma_bold, px * ss, big_line).w > (pic_w - art_w - 16) * ss)
        --px;
    const text_extent b = measure_text(typeface::tahoma_bold, px * ss, big_line);
    const float by = 56.0f * ss;
    // A pale copy one picture unit down and to the right goes first; the red text then leaves only
    // its edge showing.
    draw_text(c, typeface::tahoma_bold, px * ss, big_line, cx - b.w / 2.0f + ss, by + ss, rgb(240, 200, 120, 0.8f));
    draw_text(c, typeface::tahoma_bold, px * ss, big_line, cx - b.w / 2.0f, by, title_red);
    // half is 119 - 26 = 93, so the lines run from 202 to 281 and from 309 to 388, leaving a gap
    // for the diamond.
    const float fy = 122, half = (pic_w - art_w) / 2.0f - 26, mid = cx / ss;
    paint_stroke(c, at_ss, {{mid - half, fy}, {mid - 14, fy}}, 1.6f, flourish_gold);
    paint_stroke(c, at_ss, {{mid + 14, fy}, {mid + half, fy}}, 1.6f, flourish_gold);
    paint_flat(
        c, at_ss, [=](float u, float v) { return std::abs(u - mid) * 0.8f + std::abs(v - fy) * 1.4f - 6; },
        flourish_gold, around(mid, fy, 10));
    for (float side : {-1.0f, 1.0f})
        paint_flat(
            c, at_ss, [=](float u, float v) { return sd_circle(u, v, mid + side * (half + 5), fy, 2.6f); },
            flourish_gold, around(mid + side * (half + 5), fy, 4));
}

void mancala_board(canvas& c)
{
    const float x0 = 10, x1 = art_w - 6, y0 = 44, y1 = 118;
    paint_soft(c, at_ss, [=](float u, float v) { return sd_box(u, v, x0 + 3, y0 + 6, x1 + 3, y1 + 6, 30); },
               rgb(60, 30, 10, 0.35f), 6, {x0, y0, x1 + 10, y1 + 12});
    body_type wood = body_of(rgb(176, 112, 58), 2001);
    wood.round = 12;
    wood.gloss = 0.25f;
    wood.texture = 0.05f;
    wood.base = [](float u, float v) {
        // The noise changes far more slowly along u than along v, which stretches it into streaks
        // running the length of the board.
        const float grain = fbm(u * 0.02f, v * 0.25f, 2002, 4);
        return mix(rgb(188, 122, 64), rgb(138, 80, 40), grain * 0.7f);
    };
    paint_body(c, at_ss, [=](float u, float v) { return sd_box(u, v, x0, y0, x1, y1, 30); }, wood, {x0, y0, x1, y1});
    const float cy = (y0 + y1) / 2;
    const color ball_colours[] = {rgb(230, 80, 70), rgb(70, 160, 220), rgb(250, 200, 70), rgb(110, 190, 90)};
    // Paints one hollow, darker at its top edge than at the bottom, and then its balls. The layout
    // holds up to four balls; more would spill downwards.
    auto pit = [&](float u, float v, float rx, float ry, int balls, uint32_t seed) {
        paint_flat(
            c, at_ss, [=](float a, float b) { return sd_ellipse(a, b, u, v, rx, ry); },
            [=](float, float b) { return mix(rgb(70, 36, 16), rgb(120, 70, 34), clamp01((b - (v - ry)) / (2 * ry))); },
            around(u, v, std::max(rx, ry) + 1));
        for (int i = 0; i < balls; ++i) {
            // i / 2 is a whole-number division, so the balls fill a two by two block: ball 3 sits
            // at u + 3, v + 2.
            const float bu = u + ((i % 2) ? 3.0f : -3.0f), bv = v + (i / 2 - 0.5f) * 4.0f;
            // Four colours taken in turn from the seed, so up to four balls in one pit differ.
            body_type ball = body_of(ball_colours[(seed + i) % 4], 2010 + seed);
            ball.round = 3;
            ball.gloss = 0.7f;
            ball.texture = 0;
            ball.ink = 0.5f;
            paint_body(
                c, at_ss, [=](float a, float b) { return sd_circle(a, b, bu, bv, 3.2f); }, ball, around(bu, bv, 4));
        }
    };
    pit(x0 + 16, cy, 9, 26, 3, 0);
    pit(x1 - 16, cy, 9, 26, 4, 1);
    for (int i = 0; i < 6; ++i) {
        // Six pits spread evenly from u = 48 to 132. The step of 16.8 just clears their width of
        // 16.
        const float u = x0 + 38 + i * ((x1 - x0 - 76) / 5.0f);
        // The remainder keeps the count between 1 and 4; this row gets 2, 1, 4, 3, 2, 1.
        pit(u, cy - 16, 8, 9, (i * 3 + 1) % 4 + 1, static_cast<uint32_t>(i + 2));
        pit(u, cy + 16, 8, 9, (i * 5 + 2) % 4 + 1, static_cast<uint32_t>(i + 5));
    }
}

void wizard_hat(canvas& c)
{
    // The hat from the Wizard himself, without the Wizard.
    canvas hat = make_canvas(art_w * ss, pic_h * ss);
    const float s = 0.62f * ss;
    // Solves for the offset that puts the Wizard's u = 185 four picture units right of the middle
    // of the art.
    draw_wizard(hat, place_type{s, art_w * ss / 2.0f - 185 * s + 4 * ss, 6.0f * ss},
                wizard_look_type{.staff_and_arms = false});
    const float brim_foot = 6.0f * ss + 214 * s;
    // Clears everything below the brim, v = 214 in the Wizard's own units. This needs the separate
    // canvas, since on the shared one it would also wipe the heading.
    transform(hat, [brim_foot](color p, float, float y) {
        if (y > brim_foot)
            p.a = 0;
        return p;
    });
    paint_soft(c, at_ss, [](float u, float v) { return sd_ellipse(u, v, art_w / 2.0f + 8, 142, 74, 5); },
               rgb(60, 30, 10, 0.3f), 5, {0, 120, art_w, pic_h});
    draw_canvas(c, hat, 0, 0);
}

void hexagon_tiles(canvas& c)
{
    const float r = 25;
    // Spacing for hexagons with a corner at the top: sqrt(3) * r between neighbours in a row and
    // 1.5 * r between rows. The centres below are in these steps, so other rows sit half a step
    // aside.
    const float dx = r * std::sqrt(3.0f), dy = r * 1.5f;
    const float cu = art_w / 2.0f, cv = pic_h / 2.0f + 2;
    const std::vector<vec2> centres = {{0, 0}, {1, 0}, {-1, 0}, {0.5f, -1}, {-0.5f, -1}, {0.5f, 1}, {-0.5f, 1}};
    const color tints[] = {rgb(232, 204, 150), rgb(60, 170, 180), rgb(80, 140, 70),  rgb(250, 196, 150),
                           rgb(150, 150, 160), rgb(70, 150, 190), rgb(226, 190, 120)};
    int i = 0;
    for (const vec2 h : centres) {
        // Tile 3 is nudged right and up, out of the pattern, as if not yet in place.
        const float u = cu + h.x * dx + (i == 3 ? 3.0f : 0.0f), v = cv + h.y * dy + (i == 3 ? -4.0f : 0.0f);
        std::vector<vec2> pts;
        for (int k = 0; k < 6; ++k) {
            const float a = 3.14159265f / 6 + k * 3.14159265f / 3;
            // Corners are pulled in by 1.5 and the outline grown by 1.2, so the flat sides end at
            // 21.55, just short of the 21.65 halfway to the neighbour.
            pts.push_back({u + (r - 1.5f) * std::cos(a), v + (r - 1.5f) * std::sin(a)});
        }
        // tints is indexed in step with centres, so both lists need the same length.
        body_type tile = body_of(tints[i], 2100 + i);
        tile.round = 8;
        tile.gloss = 0.3f;
        tile.texture = 0.1f;
        tile.grain = 0.15f;
        tile.ink = 1.4f;
        tile.ink_dark = 0.5f;
        paint_body(
            c, at_ss, [pts](float a, float b) { return sd_polygon(a, b, pts) - 1.2f; }, tile, around(u, v, r + 1));
        ++i;
    }
    // A dotted path across the tiles, as on a map.
    std::vector<vec2> path;
    // Nine dots from one step left of the middle to one step right, painted after the tiles so
    // that none is covered.
    for (int k = 0; k <= 8; ++k)
        path.push_back({cu - dx + k * dx / 4, cv + 10 * std::sin(k * 0.9f)});
    for (const vec2 q : path)
        paint_flat(
            c, at_ss, [q](float a, float b) { return sd_circle(a, b, q.x, q.y, 1.8f); }, rgb(150, 40, 30),
            around(q.x, q.y, 3));
}

canvas heading(void (*art)(canvas&), const char* small_line, const char* big_line)
{
    canvas big = make_canvas(pic_w * ss, pic_h * ss);
    art(big);
    title(big, small_line, big_line);
    return reduced(big, ss);
}

}  // namespace

void write_book_headings(const std::filesystem::path& out)
{
    // save_soft keeps the partial alpha of the shadows under the board and the hat.
    save_soft(heading(mancala_board, "How to play", "Mancala"), out / "images/book/how_to_play/mancala.png");
    save_soft(heading(wizard_hat, "How to beat", "the Wizard"), out / "images/book/how_to_win/mancala.png");
    save_soft(heading(hexagon_tiles, "The", "Hexagon Puzzle"), out / "images/book/puzzle_notes/hexagon2.png");
}
