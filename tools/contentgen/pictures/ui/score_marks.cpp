/*
 * Draws a row of four stars at four times the final size and shrinks it, once for each number lit.
 * A star is a distance function that the paint calls sample. Lit stars get a glow and a gold body,
 * the others a faint fill and rim.
 */
#include "score_marks.h"

#include <cmath>
#include <string>
#include <vector>

#include "finish.h"
#include "paint.h"

namespace {

constexpr int marks = 4;
constexpr int mark_w = 30, pic_h = 24;
constexpr int ss = 4;
constexpr float pi = 3.14159265f;

float star(float u, float v, float cu, float cv, float r)
{
    std::vector<vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = -pi / 2 + i * pi / 5, rr = (i % 2 == 0) ? r : r * 0.48f;
        pts.push_back({cu + rr * std::cos(a), cv + rr * std::sin(a)});
    }
    return sd_polygon(u, v, pts) - 1.2f;
}

canvas score(int lit)
{
    canvas big = make_canvas(marks * mark_w * ss, pic_h * ss);
    const place_type p{static_cast<float>(ss), 0, 0};
    for (int i = 0; i < marks; ++i) {
        // With cv = 13, a star of radius 10.5 plus 1.2 of rounding keeps about 1.3 units free both
        // above its top point and below its feet.
        const float cu = mark_w * (i + 0.5f), cv = pic_h / 2.0f + 1;
        const shape_fn s = [=](float u, float v) { return star(u, v, cu, cv, 10.5f); };
        if (i < lit) {
            paint_soft(
                big, p, [=](float u, float v) { return star(u, v, cu, cv, 10.5f) - 0.5f; }, rgb(255, 210, 90, 0.55f),
                2.5f, around(cu, cv, 14));
            body_type gold = body_of(rgb(250, 200, 60), 1700 + i);
            gold.round = 5;
            gold.gloss = 0.6f;
            gold.texture = 0;
            gold.ink = 0.8f;
            gold.ink_dark = 0.5f;
            paint_body(big, p, s, gold, around(cu, cv, 12));
        } else {
            paint_flat(big, p, s, rgb(40, 44, 66, 0.55f), around(cu, cv, 12));
            // A rim 1.2 units thick just inside the edge: the result is negative only where s lies
            // between -1.2 and 0.
            paint_flat(
                big, p, [=](float u, float v) { return std::abs(s(u, v) + 0.6f) - 0.6f; }, rgb(170, 160, 130, 0.7f),
                around(cu, cv, 12));
        }
    }
    return reduced(big, ss);
}

}  // namespace

void write_score_marks(const std::filesystem::path& out)
{
    for (int k = 0; k <= marks; ++k)
        save_soft(score(k), out / ("images/score/" + std::to_string(k) + ".png"));
}
