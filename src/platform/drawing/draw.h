#pragma once
#include <string>

#include "platform/handles.h"

// 2D drawing on the back buffer. Blend mode, alpha, colour and scale are global drawing state.
namespace platform {

// Blend modes, by number:
//  1 mask:     pixels that are transparent in the picture (alpha < 0.5, e.g. the mask colour of a
//              masked picture) are skipped, all others are drawn opaque; global alpha is ignored;
//  2 solid:    every pixel is drawn opaque, the picture's alpha is ignored;
//  3 alpha:    the picture's alpha × the global alpha;
//  4 additive: destination + source × picture alpha × global alpha;
//  5 multiply: destination × source (where the picture is opaque).
// The colour tints pictures and text (it multiplies their pixels) and is the colour of
// rectangles and lines, which follow the blend mode too (mask and solid draw them opaque).
enum blend_mode : int {
    blend_mask = 1,
    blend_solid = 2,
    blend_alpha = 3,
    blend_additive = 4,
    blend_multiply = 5,
};

struct rgb_color {
    int r = 255, g = 255, b = 255;
};

void set_blend(int mode);
int get_blend();
void set_alpha(float alpha);  // 0..1
float get_alpha();
void set_color(int r, int g, int b);
rgb_color get_color();
// Scale applied to pictures drawn from now on (text, rectangles, lines and pixmaps are not scaled).
void set_scale(float sx, float sy);
float scale_x();
float scale_y();

void set_clear_color(int r, int g, int b);
void clear();  // the whole back buffer in the clear colour, whatever the blend mode

// Draws the frame with its handle point at (x, y), scaled about the handle.
// A null image draws nothing.
void draw_image(const Image& img, float x, float y, int frame = 0);
// Draws the pixmap unscaled with its top left at (x, y), opaque, untinted.
void draw_pixmap(const Pixmap& pix, int x, int y);
void fill_rect(int x, int y, int w, int h);
// A one-pixel line from (x1, y1) to (x2, y2), both end pixels included.
void draw_line(int x1, int y1, int x2, int y2);

}  // namespace platform
