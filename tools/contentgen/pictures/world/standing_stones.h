#pragma once
#include <cstdint>

#include "paint_kit.h"
#include "raster/canvas.h"

// The ring of standing stones round the plaza, the same in every view of it.
struct standing_stone_type {
    float angle;   // round the plaza, degrees; 90 is its far side
    float height;  // metres
    float width;   // metres
    float lean;    // pixels of lean per pixel of height
    uint32_t seed;
};

// One stone with its foot at (x, foot), `w` × `h` pixels, its shadow thrown away from the
// viewer and to the right by the low sun behind.
void paint_standing_stone(canvas& c, float x, float foot, float w, float h, float lean, uint32_t seed);

// The ring's stones on the far (or the near) half of the plaza, far ones first, for a plaza whose
// middle lies `depth` metres ahead and `lateral` metres to the side of the column `centre_x`.
void paint_plaza_ring(canvas& c, const ground_view_type& view, float centre_x, float lateral, float depth, bool far_half);
