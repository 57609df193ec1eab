#pragma once
#include "raster/color.h"

// The stone plaza: a paved circle whose middle holds a honeycomb of eleven mosaic hexagons in
// rows of four, three and four (the jigsaw's own layout). Coordinates are ground metres with
// the plaza's centre at the origin, u to the right and v away from the viewer.
inline constexpr float plaza_radius = 6.0f;

// Colour of the plaza floor at a ground point; `footprint` is the ground size of one pixel, so
// joints finer than a pixel blend into their surroundings. `coverage` is 0 outside the plaza.
color plaza_floor(float u, float v, float footprint, float& coverage);
