#pragma once
#include <cstdint>

#include "raster/canvas.h"
#include "raster/color.h"

// Leafy crowns and trunks for the wood and the tree line inland, lit from the upper left.
struct crown_type {
    float x = 0, y = 0, r = 40;  // centre and radius in pixels
    float haze = 0;              // 0 near .. 1 lost in the evening air
    color haze_color = {};       // the air's colour at that distance
    float warmth = 1;            // how much low sun reaches it (0 in the wood's shade)
    uint32_t seed = 1;
};

void paint_crown(canvas& c, const crown_type& t);
// A trunk from (x, y_top) down to y_bottom, `w` pixels wide at the foot, slightly tapering.
void paint_trunk(canvas& c, float x, float y_top, float y_bottom, float w, float lean, float haze, color haze_color,
                 uint32_t seed);
