#pragma once
#include <cstdint>

#include "paint_kit.h"

// Meadow grass on level ground seen from `view`: patches of green and gold under fine upright
// strokes of blades, scattered flowers close by. `centre_x` is the column straight ahead.
color meadow_ground(const ground_view_type& view, float x, float y, float centre_x, uint32_t seed);
