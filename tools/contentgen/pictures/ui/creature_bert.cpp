/*
 * Builds a waving bear from distance shapes in a design space of 166 by 246 units. draw_bert
 * paints from back to front: feet, torso, arms and paw pads, then the head and the face on it, so
 * moving a call changes what covers what. bert_creature hands out the drawing and shadow functions
 * together with the size and the portrait circle.
 */
#include "creature_bert.h"

#include <algorithm>
#include <cmath>

namespace {

const color fur = rgb(104, 128, 178);
const color pale_fur = rgb(236, 222, 196);
const color nose_leather = rgb(52, 48, 82);
const color inner_ear = rgb(232, 164, 170);

// The corner radius of 52 is almost half the width of 114, so the ends are nearly round.
float torso(float u, float v) { return sd_box(u, v, 26, 104, 140, 236, 52); }

float head(float u, float v)
{
    const float skull = sd_ellipse(u, v, 83, 74, 58, 54);
    const float ears = std::min(sd_circle(u, v, 38, 30, 19), sd_circle(u, v, 128, 30, 19));
    // The smooth union fills the creases between ears and skull, so the head is painted as one
    // body with one outline.
    return smooth_union(skull, ears, 8);
}

// The left arm hangs, the right one waves.
float left_arm(float u, float v) { return sd_segment(u, v, {36, 132}, {22, 180}, 13.5f); }
// Runs from the shoulder up to the paw. Its top is at 92 - 12.5 = 79.5, inside the area from 74
// that draw_bert passes; move both together.
float right_arm(float u, float v) { return sd_segment(u, v, {134, 132}, {152, 92}, 12.5f); }

void draw_bert(canvas& c, const place_type& p)
{
    body_type body = body_of(fur, 201);
    body.round = 50;
    body.texture = 0.07f;
    body.grain = 0.1f;
    body.base = [](float u, float v) {
        // The edges run backwards: the belly is fully pale from 7 units inside the ellipse and
        // plain fur from 3 units outside.
        return mix(fur, pale_fur, smoothstep(3, -7, sd_ellipse(u, v, 83, 184, 40, 44)));
    };

    // Feet first, the torso stands on them.
    for (float fu : {56.0f, 110.0f}) {
        // The feet reach down to 243 and the torso only to 236, so 7 units show below it.
        body_type foot = body_of(fur, 205);
        foot.round = 12;
        paint_body(c, p, [fu](float u, float v) { return sd_ellipse(u, v, fu, 232, 27, 11); }, foot,
                   {fu - 30, 218, fu + 30, 246});
    }
    paint_body(c, p, torso, body, {22, 100, 144, 240});
    body_type arm = body_of(fur, 207);
    arm.round = 14;
    paint_body(c, p, left_arm, arm, {2, 110, 56, 200});
    paint_body(c, p, right_arm, arm, {116, 74, 166, 150});
    // Paw pads on the waving paw and on the feet.
    paint_flat(
        c, p, [](float u, float v) { return sd_ellipse(u, v, 153, 89, 6, 5); }, rgb(210, 150, 160), around(153, 89, 8));
    // The pads straddle the torso's lower edge at 236, so they must follow the torso.
    for (float fu : {56.0f, 110.0f})
        paint_flat(
            c, p, [fu](float u, float v) { return sd_ellipse(u, v, fu, 236, 11, 4.5f); }, rgb(200, 150, 158),
            around(fu, 236, 12));

    body_type h = body_of(fur, 202);
    h.round = 44;
    h.texture = 0.07f;
    h.grain = 0.1f;
    // The head reaches down to 128 and the torso starts at 104; painted later, the chin covers the
    // chest.
    paint_body(c, p, head, h, {14, 8, 152, 132});
    for (float eu : {38.0f, 128.0f})
        paint_soft(
            c, p, [eu](float u, float v) { return sd_circle(u, v, eu, 31, 9); }, with_alpha(inner_ear, 0.85f), 3,
            around(eu, 31, 12));

    body_type muzzle = body_of(pale_fur, 203);
    muzzle.round = 16;
    muzzle.ink = 1.3f;
    muzzle.ink_dark = 0.7f;
    paint_body(
        c, p, [](float u, float v) { return sd_ellipse(u, v, 83, 100, 27, 20); }, muzzle, around(83, 100, 30));
    body_type nose = body_of(nose_leather, 204);
    nose.round = 6;
    nose.gloss = 0.6f;
    nose.texture = 0;
    nose.ink = 0;
    paint_body(
        c, p, [](float u, float v) { return sd_ellipse(u, v, 83, 91, 10, 7); }, nose, around(83, 91, 12));
    paint_flat(c, p,
               [](float u, float v) {
                   // Two arcs centred 7 units either side of u = 83, the middle of the nose, form
                   // the mouth.
                   return std::min(sd_smile(u, v, 76, 100, 7, 1.1f, 1.3f), sd_smile(u, v, 90, 100, 7, 1.1f, 1.3f));
               },
               nose_leather, {64, 96, 102, 112});
    paint_soft(
        c, p, [](float u, float v) { return sd_ellipse(u, v, 45, 98, 9, 6); }, rgb(236, 128, 136, 0.5f), 6,
        around(45, 98, 12));
    paint_soft(
        c, p, [](float u, float v) { return sd_ellipse(u, v, 121, 98, 9, 6); }, rgb(236, 128, 136, 0.5f), 6,
        around(121, 98, 12));

    for (float eu : {61.0f, 105.0f}) {
        eye_type e;
        e.u = eu;
        e.v = 66;
        e.rx = 17;
        e.ry = 19;
        e.iris = rgb(124, 84, 48);
        // Both eyes get the same offsets, so they look the same way instead of being mirrored.
        e.look_u = 0.15f;
        e.look_v = 0.2f;
        paint_eye(c, p, e);
    }
    // Brows, raised in a friendly way.
    paint_stroke(c, p, {{50, 42}, {60, 39}, {70, 42}}, 2.6f, rgb(54, 60, 96, 0.8f));
    paint_stroke(c, p, {{96, 42}, {106, 39}, {116, 42}}, 2.6f, rgb(54, 60, 96, 0.8f));
    // A tuft of fur on the belly.
    paint_stroke(c, p, {{78, 150}, {83, 158}, {88, 150}}, 2.2f, rgb(190, 176, 156));
}

void shade_bert(canvas& c, const place_type& p)
{
    // Centred at 240, just above the soles at 243, so the shadow shows around the feet.
    paint_soft(c, p, [](float u, float v) { return sd_ellipse(u, v, 86, 240, 64, 6); }, rgb(30, 22, 34, 0.7f), 9,
               {10, 226, 160, 246});
}

}  // namespace

// The portrait circle spans 6 to 134 in height and cuts the ears: their far edges lie about 79
// units from its centre, beyond the radius of 64.
creature_type bert_creature() { return {"Bert", 166, 246, draw_bert, shade_bert, 83, 70, 64}; }
