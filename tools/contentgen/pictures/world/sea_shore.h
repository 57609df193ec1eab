#pragma once
#include <cstdint>

#include "paint_kit.h"
#include "sky.h"

// The sea from the horizon to the waterline and the beach below it, as colour functions of a
// screen (or panorama) point. `shore_y` is the screen row of the waterline in that column.
color sea_color(const sky_type& sky, const ground_view_type& view, float x, float y, float shore_y, uint32_t seed);
color beach_color(const sky_type& sky, const ground_view_type& view, float x, float y, float shore_y, uint32_t seed);
// Dry sand alone (dunes, paths), lit by `light` 0..1.
color dry_sand(const ground_view_type& view, float x, float y, float light, uint32_t seed);
