/*
 * Works out the polygons of the jigsaw pieces, and tells which piece a point belongs to and how
 * far it lies from an edge. The hexagon centres are placed first, the corners are derived from
 * them, and the border pieces are strung between those corners and the picture's edge. The result
 * is built once and shared read-only by the distance and ownership queries.
 */
#include "jigsaw_layout.h"

#include <cmath>

namespace {

// Corners of a pointy-top hexagon, clockwise from the top.
enum corner { top, upper_right, lower_right, bottom, lower_left, upper_left };

jigsaw_layout_type build()
{
    jigsaw_layout_type l;
    const float r = 96.0f;
    const float w = std::sqrt(3.0f) * r;
    l.hex_radius = r;
    // The honeycomb is centred in the picture; a slightly fractional origin keeps the cut lines
    // off the sample grid, so ownership of every sample is unambiguous.
    const float x0 = (jigsaw_width - 4 * w) / 2 + w / 2 + 0.013f;
    // The rows stand 1.5 r apart, so the comb is 2 r + 3 r = 5 r = 480 high, and the first centres
    // lie r below its top.
    const float y0 = (jigsaw_height - 5 * r) / 2 + r + 0.017f;
    for (int i = 0; i < 4; ++i) {
        l.hex_centre[1 + i] = {x0 + i * w, y0};
        l.hex_centre[8 + i] = {x0 + i * w, y0 + 3 * r};
    }
    // Shifted by half a width, the middle row locks into the others: the top of hexagon 5 is the
    // lower right corner of hexagon 1, both at (x0 + w / 2, y0 + r / 2).
    for (int i = 0; i < 3; ++i)
        l.hex_centre[5 + i] = {x0 + w / 2 + i * w, y0 + 1.5f * r};

    // Reads hex_centre, so all the centres must be set before the first call.
    auto at = [&](int hex, corner c) {
        const vec2 m = l.hex_centre[hex];
        switch (c) {
        case top: return vec2{m.x, m.y - r};
        case upper_right: return vec2{m.x + w / 2, m.y - r / 2};
        case lower_right: return vec2{m.x + w / 2, m.y + r / 2};
        case bottom: return vec2{m.x, m.y + r};
        case lower_left: return vec2{m.x - w / 2, m.y + r / 2};
        case upper_left: return vec2{m.x - w / 2, m.y - r / 2};
        }
        return m;
    };
    for (int i = 1; i <= 11; ++i)
        for (int c = 0; c < 6; ++c)
            l.pieces[i].outline.push_back(at(i, static_cast<corner>(c)));

    // Border pieces: a stretch of the honeycomb's edge closed by straight cuts to the picture's
    // edge. The cuts start at hexagon corners chosen so that each border piece meets the
    // hexagons it is paired with for joining.
    const float right = jigsaw_width, low = jigsaw_height;
    auto border = [&](int n, std::vector<vec2> pts) {
        l.pieces[n].outline = std::move(pts);
        l.pieces[n].border = true;
    };
    const vec2 t1 = at(1, top), t2 = at(2, top), t3 = at(3, top), t4 = at(4, top);
    // Each outline runs clockwise on screen, like the hexagons: along the picture's edge first,
    // then back along the comb. The numbers do not follow the edge in order; the top reads 12, 13,
    // 17, 14, 15.
    border(12, {{0, 0}, {t1.x, 0}, t1, at(1, upper_left), at(1, lower_left), {0, at(1, lower_left).y}});
    border(13, {{t1.x, 0}, {t2.x, 0}, t2, at(1, upper_right), t1});
    border(17, {{t2.x, 0}, {t3.x, 0}, t3, at(2, upper_right), t2});
    border(14, {{t3.x, 0}, {t4.x, 0}, t4, at(3, upper_right), t3});
    border(15, {{t4.x, 0}, {right, 0}, {right, at(4, lower_right).y}, at(4, lower_right), at(4, upper_right), t4});
    // The top of hexagon 11 is also the lower right corner of 7, whose upper right is the bottom
    // of 4, so this piece borders all three.
    border(18, {{right, at(4, lower_right).y},
                {right, at(11, upper_right).y},
                at(11, upper_right),
                at(11, top),
                at(7, upper_right),
                at(4, lower_right)});
    border(22, {{right, at(11, upper_right).y},
                {right, low},
                {at(11, bottom).x, low},
                at(11, bottom),
                at(11, lower_right),
                at(11, upper_right)});
    border(21, {{at(11, bottom).x, low},
                {at(10, lower_left).x, low},
                at(10, lower_left),
                at(10, bottom),
                at(11, lower_left),
                at(11, bottom)});
    border(20, {{at(10, lower_left).x, low},
                {at(8, bottom).x, low},
                at(8, bottom),
                at(9, lower_left),
                at(9, bottom),
                at(10, lower_left)});
    border(19, {{at(8, bottom).x, low},
                {0, low},
                {0, at(8, upper_left).y},
                at(8, upper_left),
                at(8, lower_left),
                at(8, bottom)});
    border(16, {{0, at(8, upper_left).y},
                {0, at(1, lower_left).y},
                at(1, lower_left),
                at(1, bottom),
                at(5, lower_left),
                at(8, upper_left)});
    return l;
}

}  // namespace

const jigsaw_layout_type& jigsaw_layout()
{
    // Built on the first call and kept until the program ends, so returned references stay valid.
    static const jigsaw_layout_type layout = build();
    return layout;
}

float jigsaw_outline_sd(float x, float y)
{
    return sd_box(x, y, 0, 0, static_cast<float>(jigsaw_width), static_cast<float>(jigsaw_height),
                  jigsaw_corner_radius);
}

float jigsaw_piece_sd(int n, float x, float y)
{
    const jigsaw_piece_type& p = jigsaw_layout().pieces[n];
    const float d = sd_polygon(x, y, p.outline);
    // The larger of two signed distances is negative only where both are, which trims the square
    // corners of the border polygons to the rounded outline.
    return p.border ? std::max(d, jigsaw_outline_sd(x, y)) : d;
}

int jigsaw_piece_at(float x, float y)
{
    if (jigsaw_outline_sd(x, y) > 0)
        return 0;
    int best = 0;
    float best_d = 1e9f;
    for (int n = 1; n <= jigsaw_piece_count; ++n) {
        const float d = sd_polygon(x, y, jigsaw_layout().pieces[n].outline);
        if (d < 0)
            return n;
        // A point on a shared edge belongs to the nearest piece.
        if (d < best_d) {
            best_d = d;
            best = n;
        }
    }
    // Reached when the point is strictly inside no polygon; at equal distances the lower number
    // wins, because the comparison above is strict.
    return best;
}
