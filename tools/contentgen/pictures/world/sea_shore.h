#pragma once
#include <cstdint>

#include "paint_kit.h"
#include "sky.h"

// The sea from the horizon to the waterline and the beach below it, as colour functions of a
// screen (or panorama) point. `shore_y` is the screen row of the waterline in that column.
// `frame` says how the columns look out over the ground, so its textures lie flat on it.
color sea_color(const sky_type& sky, const ground_view_type& view, const ground_frame_type& frame, float x, float y,
                float shore_y, uint32_t seed);
color beach_color(const sky_type& sky, const ground_view_type& view, const ground_frame_type& frame, float x, float y,
                  float shore_y, uint32_t seed);
// Dry sand alone (dunes, paths), lit by `light` 0..1.
color dry_sand(const ground_view_type& view, const ground_frame_type& frame, float x, float y, float light,
               uint32_t seed);
