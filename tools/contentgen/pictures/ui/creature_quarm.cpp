/*
 * Paints an owl back to front from signed distance shapes, with its ground shadow in a separate
 * function so that a caller can treat the shadow differently. draw_quarm lays down the body, belly
 * marks, wings, face disc, eyes, beak and feet in that order, and each step relies on covering
 * part of what came before. The shapes are built around the axis u = 123, so mirrored parts are
 * written as an offset times side or as pairs of numbers. Each paint call also gets bounds, which
 * have to grow if its shape does.
 */
#include "creature_quarm.h"

#include <algorithm>
#include <cmath>

namespace {

const color plumage = rgb(206, 122, 58);
const color wing_feathers = rgb(158, 84, 42);
const color belly_feathers = rgb(242, 200, 142);
const color face_disc = rgb(246, 220, 170);
const color beak_horn = rgb(250, 186, 64);
const color feet_skin = rgb(236, 148, 58);

float tufted_body(float u, float v)
{
    // The tufts are joined with a plain minimum, so they don't melt into each other; only their
    // joint with the egg is blended.
    const float egg = sd_ellipse(u, v, 123, 152, 100, 110);
    const float left = sd_tilted_ellipse(u, v, 64, 50, 15, 34, -0.5f);
    const float right = sd_tilted_ellipse(u, v, 182, 50, 15, 34, 0.5f);
    return smooth_union(egg, std::min(left, right), 14);
}

float wing(float u, float v, float side)
{
    // Side is -1 or 1, giving centres at u = 34 and 212; the tilt changes sign too, so the wings
    // mirror each other.
    const float cu = 123 + side * 89;
    return sd_tilted_ellipse(u, v, cu, 174, 23, 64, -side * 0.2f);
}

float face(float u, float v)
{
    const float lobes = smooth_union(sd_circle(u, v, 93, 118, 45), sd_circle(u, v, 153, 118, 45), 10);
    const float chin = sd_tilted_ellipse(u, v, 123, 150, 24, 22, 0);
    return smooth_union(lobes, chin, 12);
}

void draw_quarm(canvas& c, const place_type& p)
{
    body_type body = body_of(plumage, 101);
    body.round = 70;
    body.texture = 0.06f;
    body.grain = 0.09f;
    body.base = [](float u, float v) {
        // The edges are given in reverse: t is 0 from three units outside the ellipse and reaches
        // 1 eight units inside, which gives the belly a soft border.
        const float t = smoothstep(3, -8, sd_ellipse(u, v, 123, 200, 66, 60));
        return mix(plumage, belly_feathers, t);
    };
    paint_body(c, p, tufted_body, body, {10, 8, 236, 266});

    // Chevrons of belly feathers.
    const color chevron = rgb(196, 138, 84);
    for (int row = 0; row < 3; ++row)
        for (int col = -2; col <= 2; ++col) {
            // The ellipse test below would keep these two, being 44 of 60 units across and 18 of
            // 54 up, so the top row is narrowed here.
            if (row == 0 && std::abs(col) == 2)
                continue;
            // Odd rows shift by half a column, like overlapping feathers: row 1, col 0 lands at u
            // = 134, v = 204.
            const float u = 123 + col * 22 + (row % 2 ? 11 : 0), v = 182 + row * 22;
            if (sd_ellipse(u, v, 123, 200, 60, 54) > 0)
                continue;
            paint_stroke(c, p, {{u - 7, v - 3}, {u, v + 3}, {u + 7, v - 3}}, 2.6f, chevron);
        }

    for (float side : {-1.0f, 1.0f}) {
        body_type w = body_of(wing_feathers, side > 0 ? 111 : 112);
        w.round = 20;
        w.texture = 0.08f;
        paint_body(c, p, [side](float u, float v) { return wing(u, v, side); }, w, {0, 100, 246, 250});
        const float cu = 123 + side * 89;
        for (int i = 0; i < 3; ++i) {
            // Multiplying by side mirrors the three feather lines; the outer two start 4 units
            // lower than the middle one.
            const float du = (i - 1) * 9.0f * side;
            paint_stroke(c, p, {{cu + du - side * 2, 198 + std::abs(i - 1) * 4.0f}, {cu + du + side * 3, 232}}, 2.2f,
                         rgb(112, 58, 30, 0.8f));
        }
    }

    body_type disc = body_of(face_disc, 121);
    disc.round = 20;
    disc.gloss = 0.08f;
    disc.texture = 0.04f;
    disc.ink = 1.6f;
    disc.ink_dark = 0.62f;
    paint_body(c, p, face, disc, {40, 64, 206, 178});

    paint_soft(
        c, p, [](float u, float v) { return sd_ellipse(u, v, 70, 154, 12, 7); }, rgb(238, 120, 108, 0.5f), 7,
        around(70, 154, 14));
    paint_soft(
        c, p, [](float u, float v) { return sd_ellipse(u, v, 176, 154, 12, 7); }, rgb(238, 120, 108, 0.5f), 7,
        around(176, 154, 14));

    for (float u : {94.0f, 152.0f}) {
        eye_type e;
        e.u = u;
        e.v = 114;
        e.rx = 31;
        e.ry = 33;
        e.iris = rgb(236, 162, 36);
        e.look_u = 0.12f;
        e.look_v = 0.22f;
        paint_eye(c, p, e);
    }

    // Painted after the eyes because it overlaps them: their lower edge is at v = 147, while the
    // beak starts at 142 - 4 = 138.
    body_type beak = body_of(beak_horn, 131);
    beak.round = 7;
    beak.gloss = 0.45f;
    beak.texture = 0;
    beak.ink = 1.5f;
    paint_body(c, p,
               [](float u, float v) {
                   return sd_polygon(u, v, {{114, 142}, {132, 142}, {123, 164}}) - 4;
               },
               beak, {104, 134, 142, 172});

    for (float fu : {99.0f, 147.0f}) {
        body_type foot = body_of(feet_skin, 141);
        foot.round = 6;
        foot.gloss = 0.3f;
        foot.texture = 0;
        foot.ink = 1.4f;
        paint_body(c, p,
                   [fu](float u, float v) {
                       // Three toes joined into one shape, so they share one outline. The start
                       // value exceeds the distances here, so the first toe replaces it.
                       float d = 1e9f;
                       for (int t = -1; t <= 1; ++t)
                           d = std::min(d, sd_tilted_ellipse(u, v, fu + t * 11.0f, 262 + (t == 0 ? 2.0f : 0.0f), 7, 8,
                                                             t * 0.35f));
                       return d;
                   },
                   foot, {fu - 24, 248, fu + 24, 274});
    }
}

void shade_quarm(canvas& c, const place_type& p)
{
    paint_soft(c, p, [](float u, float v) { return sd_ellipse(u, v, 126, 266, 84, 8); }, rgb(30, 22, 34, 0.7f), 12,
               {30, 250, 222, 276});
}

}  // namespace

// The last three numbers are the face centre and radius, which the round portrait uses to scale
// and centre the creature.
creature_type quarm_creature() { return {"Quarm", 246, 276, draw_quarm, shade_quarm, 123, 118, 92}; }
