#pragma once
#include <cstdint>

#include "raster/color.h"

// Surface colours used all over the island, as functions of a point. `scale` is the size in
// pixels of the material's main detail, so the same stone can be near or far.

// Grey weathered stone with cracks, lichen and a little warmth where the evening light falls;
// `light` 0..1 is the direct light on this face.
color stone_color(float x, float y, float scale, float light, uint32_t seed);
// Leafy foliage: clumps lit from the upper left, darker inside the mass. `depth` 0..1 says
// how far inside the canopy the point lies.
color foliage_color(float x, float y, float scale, float depth, uint32_t seed);
// Tree bark: vertical furrows, light from the left across the trunk (u = -1 left edge .. 1 right).
color bark_color(float x, float y, float u, float scale, uint32_t seed);
