/*
 * Paints a caterpillar from a chain of overlapping circles that rises from the tail to a large
 * head. Overlap depends on the order of painting: legs first, then the segments from tail to neck,
 * the feelers, the head and finally the face. The segment table drives the legs, bodies and spots,
 * so moving a segment moves all its parts.
 */
#include "creature_kwiggle.h"

#include <algorithm>
#include <cmath>

namespace {

const color violet = rgb(162, 84, 188);
const color light_violet = rgb(192, 116, 206);
const color head_pink = rgb(204, 120, 200);
const color spot_yellow = rgb(252, 214, 92);

struct segment_type {
    float u, v, r;
};
// Tail first: each segment is drawn over the one before.
const segment_type segments[] = {{30, 206, 23},  {68, 203, 28},  {108, 207, 31},
                                 {148, 201, 33}, {184, 184, 34}, {208, 154, 33}};
// Shared by the head's shape and its paint area; the face, the feelers and the portrait circle
// have their own numbers and must be moved by hand.
constexpr float head_u = 236, head_v = 104, head_r = 54;

void draw_kwiggle(canvas& c, const place_type& p)
{
    // Only the first five segments get legs, as the sixth is already lifted off the ground. All
    // legs come before any segment, so the bodies cover their upper parts.
    for (int i = 0; i < 5; ++i) {
        const segment_type s = segments[i];
        for (float side : {-0.45f, 0.45f}) {
            // This point lies almost on the segment's edge, so about half of each leg shows.
            const float lu = s.u + side * s.r, lv = s.v + s.r * 0.9f;
            body_type leg = body_of(rgb(110, 56, 130), 601);
            leg.round = 5;
            leg.texture = 0;
            paint_body(
                c, p, [=](float u, float v) { return sd_ellipse(u, v, lu, lv, 6, 7); }, leg, around(lu, lv, 9));
        }
    }
    // Counts along with the range loop to alternate the two violets and give each segment its own
    // second argument to body_of.
    int i = 0;
    for (const segment_type s : segments) {
        body_type seg = body_of(i % 2 ? light_violet : violet, 610 + i);
        seg.round = s.r;
        seg.gloss = 0.35f;
        seg.texture = 0.06f;
        paint_body(
            c, p, [s](float u, float v) { return sd_circle(u, v, s.u, s.v, s.r); }, seg, around(s.u, s.v, s.r + 1));
        // Up and left of the centre, away from the next segment, which overlaps from the right.
        // The largest spot has a radius of 6.8, within the 9 passed as its area.
        const float su = s.u - s.r * 0.2f, sv = s.v - s.r * 0.45f;
        body_type spot = body_of(spot_yellow, 620 + i);
        spot.round = 4;
        spot.gloss = 0.3f;
        spot.texture = 0;
        spot.ink = 0.8f;
        paint_body(
            c, p, [=](float u, float v) { return sd_circle(u, v, su, sv, s.r * 0.2f); }, spot, around(su, sv, 9));
        ++i;
    }

    const vec2 feeler_l[] = {{222, 58}, {214, 36}, {204, 18}};
    const vec2 feeler_r[] = {{252, 56}, {262, 34}, {272, 16}};
    // The list holds plain pointers without a length, so each feeler must have exactly three
    // points, from root to tip.
    for (const auto* f : {feeler_l, feeler_r}) {
        paint_stroke(c, p, {f[0], f[1], f[2]}, 4.5f, rgb(110, 56, 130));
        body_type knob = body_of(spot_yellow, 630);
        knob.round = 8;
        knob.gloss = 0.5f;
        const vec2 t = f[2];
        paint_body(
            c, p, [t](float u, float v) { return sd_circle(u, v, t.x, t.y, 8); }, knob, around(t.x, t.y, 9));
    }

    body_type head = body_of(head_pink, 640);
    head.round = 46;
    head.gloss = 0.4f;
    head.texture = 0.05f;
    // Painted after the feelers to hide their roots, which lie about 48 and 51 units from the
    // head's centre, inside its radius of 54.
    paint_body(
        c, p, [](float u, float v) { return sd_circle(u, v, head_u, head_v, head_r); }, head,
        around(head_u, head_v, head_r + 1));
    paint_soft(
        c, p, [](float u, float v) { return sd_ellipse(u, v, 206, 124, 10, 6); }, rgb(244, 120, 130, 0.55f), 6,
        around(206, 124, 12));
    paint_soft(
        c, p, [](float u, float v) { return sd_ellipse(u, v, 270, 120, 9, 6); }, rgb(244, 120, 130, 0.55f), 6,
        around(270, 120, 12));
    // The right eye sits 3 units higher than the left, and the right cheek 4, which tilts the face
    // a little.
    for (const vec2 at : {vec2{217, 98}, vec2{257, 95}}) {
        eye_type e;
        e.u = at.x;
        e.v = at.y;
        e.rx = 19;
        e.ry = 22;
        e.iris = rgb(60, 150, 84);
        e.look_u = 0.0f;
        e.look_v = 0.22f;
        paint_eye(c, p, e);
    }
    paint_flat(c, p, [](float u, float v) { return sd_smile(u, v, 238, 118, 16, 0.85f, 1.8f); }, rgb(90, 30, 80),
               {216, 122, 260, 140});
}

void shade_kwiggle(canvas& c, const place_type& p)
{
    // Spans 12 to 248, under the crawling body; the raised head reaches on to 290 without a shadow
    // of its own.
    paint_soft(c, p, [](float u, float v) { return sd_ellipse(u, v, 130, 242, 118, 6); }, rgb(30, 22, 34, 0.7f), 9,
               {4, 226, 260, 252});
}

}  // namespace

// The portrait circle holds the whole head but cuts the feelers, as it starts at 44 and their tips
// are at 18 and 16.
creature_type kwiggle_creature() { return {"Kwiggle", 294, 250, draw_kwiggle, shade_kwiggle, 236, 106, 62}; }
