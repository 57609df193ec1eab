#pragma once
#include <cstdint>

#include "paint_kit.h"

// Meadow grass on level ground seen from `view`: patches of green and gold under fine upright
// strokes of blades, scattered flowers close by. `frame` lays the patches flat on the ground.
color meadow_ground(const ground_view_type& view, const ground_frame_type& frame, float x, float y, uint32_t seed);
