#pragma once
#include <functional>
#include <vector>

#include "color.h"

// A picture being painted: premultiplied float RGBA, row-major, origin top left.
struct canvas {
    int w = 0, h = 0;
    std::vector<color> px;  // premultiplied
};

canvas make_canvas(int w, int h, color fill = {});

// Straight colour of a pixel (transparent outside the canvas).
color pixel_at(const canvas& c, int x, int y);
void set_pixel(canvas& c, int x, int y, color straight);
// Source-over of a straight colour with extra coverage 0..1.
void blend_pixel(canvas& c, int x, int y, color straight, float coverage = 1.0f);

// Paints every pixel from a function of its centre (x + 0.5, y + 0.5), straight colour, source-over.
void paint(canvas& c, const std::function<color(float x, float y)>& fn);
// Replaces every pixel by fn(old straight colour, x, y).
void transform(canvas& c, const std::function<color(color old, float x, float y)>& fn);

// Draws src over dst with its top-left at (x, y) and an overall opacity.
void draw_canvas(canvas& dst, const canvas& src, int x, int y, float opacity = 1.0f);
// A w × h copy of the region of src at (x, y).
canvas crop(const canvas& src, int x, int y, int w, int h);
// Scales by averaging the source area under each pixel (a box filter): meant for bringing
// supersampled art down to size.
canvas resize(const canvas& src, int w, int h);
// Multiplies every pixel's alpha by mask's alpha at the same place.
void mask_alpha(canvas& c, const canvas& mask);
