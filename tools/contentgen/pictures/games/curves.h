#pragma once
#include <vector>

#include "raster/shapes.h"

// A smooth path through the given points (Catmull-Rom), sampled about every `step` pixels.
std::vector<vec2> smooth_path(const std::vector<vec2>& through, float step);
// Points every `spacing` pixels along a polyline, starting at its first point.
std::vector<vec2> points_along(const std::vector<vec2>& line, float spacing);
