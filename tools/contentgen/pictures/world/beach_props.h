#pragma once
#include <cstdint>

#include "raster/canvas.h"

// Small things of the beach, each drawn with its own soft shadow to the right.
void paint_shell(canvas& c, float x, float y, float size, float turn, uint32_t seed);
void paint_starfish(canvas& c, float x, float y, float size, float turn);
void paint_pebble(canvas& c, float x, float y, float size, uint32_t seed);
// A silvered log lying along the sand from (x0, y0) to (x1, y1), `thick` pixels across.
void paint_driftwood(canvas& c, float x0, float y0, float x1, float y1, float thick, uint32_t seed);
// A gull far off in the sky: two bent wings.
void paint_gull(canvas& c, float x, float y, float span, float flap);
// Footprints pressed into dry sand, `size` the length of one print.
void paint_footprint(canvas& c, float x, float y, float size, bool left_foot);
