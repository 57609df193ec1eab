#pragma once
#include <cstdint>

#include "raster/canvas.h"
#include "raster/color.h"

// A tuft of long grass growing from (x, y): `height` in pixels, leaning with the sea wind to
// the right. `dry` 0 green meadow grass .. 1 pale marram grass of the dunes.
void paint_grass_tuft(canvas& c, float x, float y, float height, float dry, uint32_t seed);
// A patch of tufts scattered over an ellipse, smaller towards its far (upper) side.
void paint_grass_patch(canvas& c, float cx, float cy, float rx, float ry, float height, float dry, int count,
                       uint32_t seed);
// A little flower head: a few petals around a centre.
void paint_flower(canvas& c, float x, float y, float size, color petals, uint32_t seed);
