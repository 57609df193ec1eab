#pragma once
#include <string>
#include <vector>

#include "raster/canvas.h"
#include "raster/shapes.h"

// Small ink-and-wash drawings for the book pages: wooden dishes, coloured balls, arrows, labels
// and mosaic tiles, on a transparent ground so the page shows through.

// The book's ink (the page text is (0, 0, 72)) and the red of the arrows.
color ink();
color arrow_red();
// The colour of ball k (any k; the colours repeat).
color ball_color(int k);

// A wooden board with rounded corners and a little grain.
void paint_board(canvas& c, float x0, float y0, float x1, float y1, unsigned seed);
// A hollow carved into the board: round dishes and long stores alike.
void paint_dish(canvas& c, float cx, float cy, float rx, float ry);
// A shaded ball with a soft shadow below right.
void paint_ball(canvas& c, float cx, float cy, float r, color col);
// n balls heaped in a dish of radius r centred at (cx, cy), colours from `first_color` on.
void paint_heap(canvas& c, float cx, float cy, float r, int n, int first_color);

// A line with an arrow head at its end; a curve through a control point (quadratic); dashed.
void paint_arrow(canvas& c, vec2 from, vec2 to, float width, color col);
void paint_curved_arrow(canvas& c, vec2 from, vec2 control, vec2 to, float width, color col);
void paint_dashed_polyline(canvas& c, const std::vector<vec2>& pts, float width, float dash, color col);

// A label in the book's own Arial, centred on (cx, cy).
void paint_label(canvas& c, const std::string& text, float cx, float cy, int px = 15);

// The corners of a flat-topped hexagon of circumradius r.
std::vector<vec2> hexagon_points(float cx, float cy, float r);
// A jigsaw piece: hexagon n (1..11) of the plaza's mosaic, turned to lie flat-topped, rimmed.
void paint_tile(canvas& c, float cx, float cy, float r, int hexagon);
// A soft glow round a hexagon, as a piece shows when it snaps into place.
void paint_tile_glow(canvas& c, float cx, float cy, float r);
