/*
 * Paints a golden star standing on two of its tips, and separately its ground shadow, from signed
 * distance shapes. star gives the outline and faceted the colour at each point, both measured from
 * the same centre. Later paint covers earlier paint, so the order in draw_pentar runs from shoes
 * to body to face. Body and shoes follow cu and cv, but the face, the sparkles and the bounds are
 * plain numbers that must be moved by hand.
 */
#include "creature_pentar.h"

#include <algorithm>
#include <cmath>

namespace {

const color gold = rgb(248, 196, 62);
const color shoe_leather = rgb(204, 84, 70);

constexpr float cu = 113, cv = 128;
constexpr float outer = 112, inner = 56, rounding = 15;
constexpr float pi = 3.14159265f;

// Tip 0 points straight up because v grows downwards; the others follow every 72 degrees.
float tip_angle(int k) { return -pi / 2 + k * 2 * pi / 5; }

float star(float u, float v)
{
    // Ten corners alternate between radius 97 and 56. Subtracting rounding grows the outline by
    // 15, which brings the tips back out to 97 + 15 = 112 with round ends.
    std::vector<vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = -pi / 2 + i * pi / 5;
        const float r = (i % 2 == 0) ? outer - rounding : inner;
        pts.push_back({cu + r * std::cos(a), cv + r * std::sin(a)});
    }
    const float pointed = sd_polygon(u, v, pts) - rounding;
    return smooth_union(pointed, sd_circle(u, v, cu, cv, inner + 6), 22);
}

// Each point has a lit and a shaded half, like a carved star.
color faceted(float u, float v)
{
    const float a = std::atan2(v - cv, u - cu), r = std::hypot(u - cu, v - cv);
    float best = 10;
    for (int k = 0; k < 5; ++k) {
        float d = a - tip_angle(k);
        // atan2 stays within pi of zero but tip_angle runs up to 1.1 pi, so the difference is
        // wrapped to the short way round before comparing.
        while (d > pi)
            d -= 2 * pi;
        while (d < -pi)
            d += 2 * pi;
        if (std::abs(d) < std::abs(best))
            best = d;
    }
    // Signed distance from the ridge through the nearest tip: its sign picks the lit or shaded
    // half.
    const float across = r * std::sin(best);
    const float side = smoothstep(-2.5f, 2.5f, across) * 2 - 1;
    // The contrast fades out towards the centre, where the facets crowd together. The clamps
    // matter because 248 / 255 * 1.07 exceeds 1.
    const float k = 1.0f + 0.07f * side * smoothstep(10, 40, r);
    return {clamp01(gold.r * k), clamp01(gold.g * k), clamp01(gold.b * k), 1};
}

float twinkle(float u, float v, float su, float sv, float r)
{
    const float du = std::abs(u - su), dv = std::abs(v - sv);
    // Two thin diamonds, one along each axis; the smaller value joins them into a four-pointed
    // sparkle.
    const float a = du / r + dv / (r * 0.22f), b = du / (r * 0.22f) + dv / r;
    return (std::min(a, b) - 1.0f) * r * 0.2f;
}

void draw_pentar(canvas& c, const place_type& p)
{
    for (int side : {-1, 1}) {
        const float tu = cu + side * outer * 0.588f, tv = cv + outer * 0.809f;
        body_type shoe = body_of(shoe_leather, 301);
        shoe.round = 10;
        shoe.gloss = 0.5f;
        shoe.texture = 0.02f;
        paint_body(
            c, p, [=](float u, float v) { return sd_ellipse(u, v, tu + side * 6, tv + 6, 24, 12); }, shoe,
            around(tu + side * 6, tv + 6, 26));
    }
    body_type body = body_of(gold, 302);
    body.base = faceted;
    body.round = 26;
    body.gloss = 0.4f;
    body.texture = 0.04f;
    body.ink_dark = 0.55f;
    paint_body(c, p, star, body, {0, 8, 226, 236});
    // A second pass, because the body would cover these strokes if they were painted with the
    // shoes.
    for (int side : {-1, 1}) {
        const float tu = cu + side * outer * 0.588f, tv = cv + outer * 0.809f;
        paint_stroke(c, p, {{tu - 12, tv + 1}, {tu + 12, tv + 1}}, 2, rgb(150, 50, 44, 0.6f));
    }

    paint_soft(
        c, p, [](float u, float v) { return sd_ellipse(u, v, 76, 146, 10, 6); }, rgb(240, 112, 96, 0.55f), 6,
        around(76, 146, 12));
    paint_soft(
        c, p, [](float u, float v) { return sd_ellipse(u, v, 150, 146, 10, 6); }, rgb(240, 112, 96, 0.55f), 6,
        around(150, 146, 12));
    for (float eu : {91.0f, 135.0f}) {
        eye_type e;
        e.u = eu;
        e.v = 116;
        e.rx = 20;
        e.ry = 24;
        e.iris = rgb(50, 96, 178);
        e.look_u = 0.1f;
        e.look_v = 0.2f;
        paint_eye(c, p, e);
    }
    // An open, happy mouth.
    const shape_fn mouth = [](float u, float v) { return std::max(sd_ellipse(u, v, 113, 146, 14, 12), 144 - v); };
    // Taking the maximum intersects shapes: the mouth is the ellipse below v = 144, and the tongue
    // is the part of a circle inside that mouth.
    paint_flat(c, p, mouth, rgb(120, 38, 48), around(113, 150, 16));
    paint_flat(
        c, p, [&](float u, float v) { return std::max(mouth(u, v), sd_circle(u, v, 113, 162, 9)); }, rgb(232, 110, 120),
        around(113, 154, 12));
    paint_stroke(c, p, {{98, 144}, {113, 145}, {128, 144}}, 2, rgb(150, 72, 30));

    for (const vec2 s : {vec2{18, 34}, vec2{208, 30}, vec2{200, 186}}) {
        paint_soft(
            c, p, [s](float u, float v) { return twinkle(u, v, s.x, s.y, 11); }, rgb(255, 244, 200), 1.2f,
            around(s.x, s.y, 12));
    }
}

void shade_pentar(canvas& c, const place_type& p)
{
    paint_soft(c, p, [](float u, float v) { return sd_ellipse(u, v, 116, 244, 100, 6); }, rgb(30, 22, 34, 0.65f), 10,
               {4, 230, 224, 252});
}

}  // namespace

creature_type pentar_creature() { return {"Pentar", 226, 252, draw_pentar, shade_pentar, 113, 128, 58}; }
