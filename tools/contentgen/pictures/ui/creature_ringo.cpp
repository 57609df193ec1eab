/*
 * Paints a snail from signed distance shapes, working from the foot through shell, stalks and head
 * to the face and eyes. The order hides the joints: the head covers the lower ends of the stalks
 * and overlaps the shell, and the eyes cover the stalk tips. banded supplies the shell's colour
 * point by point, around a spiral centre set slightly off the shell's own. The ground shadow is a
 * separate function, so it can be rendered without the snail.
 */
#include "creature_ringo.h"

#include <algorithm>
#include <cmath>

namespace {

const color skin = rgb(70, 184, 176);
const color coral = rgb(232, 110, 88);
const color cream = rgb(250, 220, 172);

constexpr float shell_u = 152, shell_v = 140, shell_r = 96;
constexpr float spiral_u = 160, spiral_v = 134, pitch = 30;
constexpr float pi = 3.14159265f;

float foot(float u, float v)
{
    return smooth_union(sd_box(u, v, 40, 238, 232, 276, 19), sd_segment(u, v, {200, 262}, {246, 270}, 8), 16);
}

float neck_and_head(float u, float v)
{
    const float neck = sd_segment(u, v, {68, 256}, {62, 200}, 27);
    return smooth_union(neck, sd_circle(u, v, 58, 162, 42), 18);
}

float stalk(float u, float v, vec2 a, vec2 b) { return sd_segment(u, v, a, b, 5); }

// Rings that wind inwards: the colour follows an Archimedean spiral around the shell's eye.
color banded(float u, float v)
{
    const float r = std::hypot(u - spiral_u, v - spiral_v);
    const float a = std::atan2(v - spiral_v, u - spiral_u);
    // The angle jumps by 2 pi at the left, which changes f by exactly 1, and dropping the whole
    // part removes that seam. Along angle 0, r = 15 gives 0.5 and r = 30 gives 0 again, one turn
    // further out.
    float f = r / pitch - a / (2 * pi);
    f -= std::floor(f);
    color k = mix(coral, cream, smoothstep(0.35f, 0.6f, f));
    // The colour snaps from cream back to coral where f wraps, so a dark groove is laid over that
    // edge. It fades out near the centre, where the spiral has no room for it.
    const float groove = std::exp(-std::pow(std::min(f, 1 - f), 2.0f) / 0.004f);
    return mix(k, rgb(140, 56, 50), groove * 0.75f * smoothstep(4, 14, r));
}

void draw_ringo(canvas& c, const place_type& p)
{
    body_type body = body_of(skin, 501);
    body.round = 22;
    body.gloss = 0.5f;
    body.texture = 0.05f;
    paint_body(c, p, foot, body, {28, 230, 256, 280});

    body_type shell = body_of(coral, 502);
    shell.base = banded;
    shell.round = 80;
    shell.gloss = 0.45f;
    shell.shine = 20;
    shell.texture = 0.05f;
    paint_body(
        c, p, [](float u, float v) { return sd_circle(u, v, shell_u, shell_v, shell_r); }, shell,
        around(shell_u, shell_v, shell_r + 2));

    const vec2 base_l{44, 136}, tip_l{26, 56}, base_r{70, 132}, tip_r{84, 48};
    body_type stalks = body_of(skin, 503);
    stalks.round = 5;
    stalks.gloss = 0.4f;
    stalks.ink = 1.2f;
    // Both stalks form one shape. Their bases lie inside the head circle, about 30 and 32 units
    // from its centre against a radius of 42.
    paint_body(c, p, [=](float u, float v) { return std::min(stalk(u, v, base_l, tip_l), stalk(u, v, base_r, tip_r)); },
               stalks, {14, 36, 96, 150});
    body_type head = body_of(skin, 504);
    head.round = 34;
    head.gloss = 0.5f;
    head.texture = 0.05f;
    paint_body(c, p, neck_and_head, head, {10, 124, 100, 280});
    // The soft underside of the neck, lighter.
    paint_soft(c, p, [](float u, float v) { return sd_ellipse(u, v, 66, 226, 14, 28); }, rgb(170, 230, 214, 0.35f), 8,
               {44, 190, 90, 262});

    paint_flat(c, p, [](float u, float v) { return sd_smile(u, v, 58, 170, 16, 0.9f, 1.7f); }, rgb(24, 70, 76),
               {36, 172, 80, 192});
    paint_soft(
        c, p, [](float u, float v) { return sd_ellipse(u, v, 30, 176, 8, 5); }, rgb(240, 120, 120, 0.5f), 5,
        around(30, 176, 10));
    paint_soft(
        c, p, [](float u, float v) { return sd_ellipse(u, v, 86, 176, 8, 5); }, rgb(240, 120, 120, 0.5f), 5,
        around(86, 176, 10));

    for (const vec2 at : {tip_l, tip_r}) {
        eye_type e;
        // Placed from the tips, so moving a stalk takes its eye along.
        e.u = at.x - 2;
        e.v = at.y - 10;
        e.rx = 17;
        e.ry = 18;
        e.iris = rgb(150, 92, 46);
        e.look_u = 0.15f;
        e.look_v = 0.25f;
        paint_eye(c, p, e);
    }
}

void shade_ringo(canvas& c, const place_type& p)
{
    paint_soft(c, p, [](float u, float v) { return sd_ellipse(u, v, 142, 278, 112, 6); }, rgb(30, 22, 34, 0.7f), 9,
               {10, 262, 254, 288});
}

}  // namespace

// The face centre lies between the head at v = 162 and the eyes near v = 42, so the portrait shows
// both.
creature_type ringo_creature() { return {"Ringo", 254, 288, draw_ringo, shade_ringo, 58, 122, 80}; }
