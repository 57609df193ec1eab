#pragma once
#include <functional>
#include <vector>

#include "canvas.h"

struct vec2 {
    float x = 0, y = 0;
};

// Signed distances in pixels: negative inside, positive outside. Shapes are filled from these
// with one pixel of anti-aliasing, so any shape a distance can describe draws smoothly.
using sdf_fn = std::function<float(float x, float y)>;

float sd_circle(float x, float y, float cx, float cy, float r);
float sd_ellipse(float x, float y, float cx, float cy, float rx, float ry);
float sd_box(float x, float y, float x0, float y0, float x1, float y1, float radius = 0);
float sd_segment(float x, float y, vec2 a, vec2 b, float half_width);
float sd_polygon(float x, float y, const std::vector<vec2>& pts);
// Union that melts the two shapes together over k pixels.
float smooth_union(float d1, float d2, float k);

// Fills the shape with a colour, or with a colour computed per pixel (for shading inside a shape).
// The bounding box (x0, y0)–(x1, y1) limits the work; pixels outside it are left alone.
void fill_sdf(canvas& c, const sdf_fn& shape, color col, int x0, int y0, int x1, int y1);
void fill_sdf(canvas& c, const sdf_fn& shape, const std::function<color(float x, float y)>& paint_fn, int x0, int y0,
              int x1, int y1);
// A soft edge: full inside, fading to nothing over `feather` pixels outside.
void fill_sdf_soft(canvas& c, const sdf_fn& shape, color col, float feather, int x0, int y0, int x1, int y1);

void fill_circle(canvas& c, float cx, float cy, float r, color col);
void fill_ellipse(canvas& c, float cx, float cy, float rx, float ry, color col);
void fill_rect(canvas& c, float x0, float y0, float x1, float y1, color col, float radius = 0);
void fill_polygon(canvas& c, const std::vector<vec2>& pts, color col);
void stroke_line(canvas& c, vec2 a, vec2 b, float width, color col);
void stroke_polyline(canvas& c, const std::vector<vec2>& pts, float width, color col);
