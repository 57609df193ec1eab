#pragma once
#include "raster/color.h"

// The stone plaza: a paved circle whose middle holds a honeycomb of eleven mosaic hexagons in
// rows of four, three and four (the jigsaw's own layout). Coordinates are ground metres with
// the plaza's centre at the origin, u to the right and v away from the viewer.
inline constexpr float plaza_radius = 6.0f;
inline constexpr float plaza_hex_radius = 0.95f;  // corner radius of one mosaic hexagon (pointy-top)

// The centre of mosaic hexagon n (1..11: the far row left to right, the middle row, the near row),
// numbered as the jigsaw numbers its hexagon pieces.
struct plaza_point_type {
    float u = 0, v = 0;
};
plaza_point_type plaza_hexagon_centre(int n);

// Colour of the plaza floor at a ground point; `footprint` is the ground size of one pixel, so
// joints finer than a pixel blend into their surroundings. `coverage` is 0 outside the plaza.
color plaza_floor(float u, float v, float footprint, float& coverage);
