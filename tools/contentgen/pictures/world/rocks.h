#pragma once
#include <cstdint>

#include "raster/canvas.h"

// A rounded boulder standing on the ground (or in shallow water) with its foot at `base`.
struct boulder_type {
    float x = 0, base = 0;  // centre column and the row of its foot
    float w = 100, h = 60;  // size in pixels
    float wet = 0;          // 0 dry, 1 washed by the sea: dark, glistening foot with weed
    uint32_t seed = 1;
};

// Paints the boulder with its soft shadow falling to the right, away from the evening sun.
void paint_boulder(canvas& c, const boulder_type& b);
