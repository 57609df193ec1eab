/*
 * Paints a one-eyed jelly blob from a single blended outline. blob joins belly, top, curl and arms
 * into one distance field, which draw_klops fills first; bubbles, eye, mouth and cheeks then go on
 * top of it. The face is laid out around u = 104, the axis of the belly and the top.
 */
#include "creature_klops.h"

#include <algorithm>
#include <cmath>

namespace {

const color jelly = rgb(112, 182, 82);
const color deep_jelly = rgb(70, 140, 70);

float blob(float u, float v)
{
    // Alone this ellipse would reach down to 284; the cut at 280 below takes its tip off and
    // leaves a flat base.
    const float bottom = sd_ellipse(u, v, 104, 206, 86, 78);
    const float top = sd_circle(u, v, 104, 118, 64);
    const float curl = sd_circle(u, v, 112, 46, 15);
    // The wide blend of 46 melts belly and top into one mass, while 20 keeps the small curl
    // recognisable.
    float d = smooth_union(smooth_union(bottom, top, 46), curl, 20);
    // Settled on the ground: flattened underneath.
    d = std::max(d, v - 280);
    // Two stubby arms.
    d = smooth_union(d, sd_tilted_ellipse(u, v, 29, 196, 13, 23, 0.5f), 10);
    // Mirrors the other arm: both sit 75 units from the axis, with opposite tilt.
    d = smooth_union(d, sd_tilted_ellipse(u, v, 179, 196, 13, 23, -0.5f), 10);
    return d;
}

void draw_klops(canvas& c, const place_type& p)
{
    body_type body = body_of(jelly, 401);
    body.round = 60;
    body.gloss = 0.7f;
    body.shine = 40;
    body.texture = 0.05f;
    body.grain = 0.05f;
    body.ink_dark = 0.42f;
    body.base = [](float, float v) {
        // Deeper green low down, where the jelly is thickest.
        return mix(jelly, deep_jelly, smoothstep(200, 290, v) * 0.6f);
    };
    paint_body(c, p, blob, body, {4, 26, 200, 284});

    // Bubbles suspended in the jelly.
    const vec2 bubbles[] = {{52, 230}, {150, 246}, {166, 150}, {44, 168}, {128, 262}};
    // Radii matched to bubbles by index; the loop's count of 5 must fit both arrays.
    const float sizes[] = {7, 5, 6, 4, 4};
    for (int i = 0; i < 5; ++i) {
        const vec2 b = bubbles[i];
        const float r = sizes[i];
        // The absolute distance less 0.9 leaves a ring 1.8 units wide instead of a filled disc.
        paint_flat(
            c, p, [=](float u, float v) { return std::abs(sd_circle(u, v, b.x, b.y, r)) - 0.9f; },
            rgb(200, 240, 170, 0.7f), around(b.x, b.y, r + 2));
        // A glint up and left of the centre: for r = 7 it is 2.45 units off each way, with a
        // radius of 2.1.
        paint_flat(
            c, p, [=](float u, float v) { return sd_circle(u, v, b.x - r * 0.35f, b.y - r * 0.35f, r * 0.3f); },
            rgb(240, 255, 230, 0.9f), around(b.x, b.y, r));
    }

    eye_type e;
    e.u = 104;
    e.v = 124;
    e.rx = 46;
    e.ry = 48;
    e.iris = rgb(132, 76, 178);
    e.look_u = 0.1f;
    e.look_v = 0.18f;
    e.lid = 0.12f;
    e.lid_col = rgb(96, 164, 72);
    paint_eye(c, p, e);

    // A wide grin with a tongue.
    const shape_fn grin = [](float u, float v) {
        // Cuts the ellipse along a curve that is highest in the middle: the mouth's upper edge is
        // at 194 there and at 201.5 for u = 134.
        return std::max(sd_ellipse(u, v, 104, 196, 34, 26), 194 - v + (u - 104) * (u - 104) / 120.0f);
    };
    paint_flat(c, p, grin, rgb(70, 30, 46), {66, 184, 142, 226});
    // Taking the max with grin keeps tongue and tooth inside the mouth; the tongue's ellipse alone
    // would reach 236, below the mouth's end at 222.
    paint_flat(c, p, [&](float u, float v) { return std::max(grin(u, v), sd_ellipse(u, v, 110, 224, 18, 12)); },
               rgb(236, 112, 128), {80, 200, 134, 226});
    paint_flat(c, p, [&](float u, float v) { return std::max(grin(u, v), sd_box(u, v, 86, 190, 98, 204, 2)); },
               rgb(250, 248, 236), {80, 186, 102, 208});
    paint_soft(
        c, p, [](float u, float v) { return sd_ellipse(u, v, 54, 186, 12, 7); }, rgb(240, 120, 110, 0.45f), 7,
        around(54, 186, 14));
    paint_soft(
        c, p, [](float u, float v) { return sd_ellipse(u, v, 154, 186, 12, 7); }, rgb(240, 120, 110, 0.45f), 7,
        around(154, 186, 14));
}

void shade_klops(canvas& c, const place_type& p)
{
    paint_soft(c, p, [](float u, float v) { return sd_ellipse(u, v, 108, 283, 78, 6); }, rgb(30, 22, 34, 0.7f), 10,
               {10, 268, 200, 300});
}

}  // namespace

// The portrait circle runs from 58 to 222 in height, so it holds eye and mouth but leaves out
// nearly all of the curl.
creature_type klops_creature() { return {"Klops", 204, 298, draw_klops, shade_klops, 104, 140, 82}; }
