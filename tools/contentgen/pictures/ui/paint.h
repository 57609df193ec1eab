#pragma once
#include <cstdint>
#include <functional>

#include "raster/canvas.h"
#include "raster/shapes.h"

// Painting in design units: every character is drawn once in its own coordinates and placed at
// any size (the sheet, the small icon, the portrait) by a placement.

// Design point (u, v) lands on pixel (ox + s·u, oy + s·v).
struct place_type {
    float s = 1, ox = 0, oy = 0;
};

// Signed distance in design units, negative inside.
using shape_fn = std::function<float(float u, float v)>;
// Straight colour at a design point.
using tint_fn = std::function<color(float u, float v)>;

// Design-space rectangle that bounds the work of a fill.
struct area_type {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// How a rounded, lit surface is painted: light from the upper left, cool evening sky in the
// shadows, a warm bounce from the sand below, an ink line just inside the edge.
struct body_type {
    tint_fn base;
    float round = 30;       // design units over which the edge curls away from the viewer
    float gloss = 0.3f;     // strength of the highlight
    float shine = 28;       // sharpness of the highlight
    float texture = 0.07f;  // painted mottling
    float grain = 0.06f;    // mottling frequency, per design unit
    uint32_t seed = 1;
    float ink = 2.2f;        // width of the darker edge line, design units (0: none)
    float ink_dark = 0.45f;  // edge line colour as a fraction of the surface colour
};

body_type body_of(color base, uint32_t seed);

void paint_body(canvas& c, const place_type& p, const shape_fn& shape, const body_type& b, area_type a);
void paint_flat(canvas& c, const place_type& p, const shape_fn& shape, const tint_fn& col, area_type a);
void paint_flat(canvas& c, const place_type& p, const shape_fn& shape, color col, area_type a);
// A soft-edged fill (blush, shade, glow), feathered over `feather` design units outside the shape.
void paint_soft(canvas& c, const place_type& p, const shape_fn& shape, color col, float feather, area_type a);
// A line of constant width along the path (u, v) points.
void paint_stroke(canvas& c, const place_type& p, const std::vector<vec2>& pts, float width, color col);

// A big friendly eye: rx × ry white, iris looking towards (look_u, look_v) in -1..1.
struct eye_type {
    float u = 0, v = 0, rx = 10, ry = 10;
    color iris = rgb(70, 110, 160);
    float look_u = 0.1f, look_v = 0.15f;
    float lid = 0;  // 0 open; up to 1 covers the eye from the top (sleepy, wise)
    color lid_col = rgb(120, 100, 90);
};
void paint_eye(canvas& c, const place_type& p, const eye_type& e);

// Shapes the characters are built from (design units, signed distances).
float sd_tilted_ellipse(float u, float v, float cu, float cv, float rx, float ry, float angle);
// The part of a circle's rim between two angles (radians, y downwards: π/2 points down), as a band.
float sd_arc(float u, float v, float cu, float cv, float r, float a0, float a1, float half_width);
// A smile: a band along the lower part of a circle centred at (cu, cv), mouth width set by `spread`.
float sd_smile(float u, float v, float cu, float cv, float r, float spread, float half_width);

// Small helpers on design shapes.
area_type around(float u, float v, float r);
area_type grown(area_type a, float by);
