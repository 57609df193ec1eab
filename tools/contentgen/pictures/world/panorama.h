#pragma once
#include <array>

#include "raster/canvas.h"

// The turn round the beach standpoint, painted as one strip and cut into six 1024 × 768
// views so that neighbouring views join: scenes 32, 33, 34, 35, 36 and 37 from left to right.
inline constexpr std::array<int, 6> panorama_scenes = {32, 33, 34, 35, 36, 37};

std::array<canvas, 6> paint_panorama();
