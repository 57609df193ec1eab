#pragma once
#include "paint_kit.h"
#include "raster/canvas.h"

// The ring of standing stones round the plaza, the same in every view of it. Paints the stones
// of its far (or near) half, far ones first, for a plaza whose middle lies `depth` metres ahead
// and `lateral` metres to the side of the column `centre_x`.
void paint_plaza_ring(canvas& c, const ground_view_type& view, float centre_x, float lateral, float depth,
                      bool far_half);
