#pragma once
#include "raster/canvas.h"
#include "sky.h"

// The land of the panorama strip, back to front: the far headland, an islet, the hills and the
// wood inland; then the meadow with the cliff top.
void paint_far_land(canvas& strip, const sky_type& sky);
void paint_near_land(canvas& strip);
// Strip column of the cliff top's edge at a row (the path's fence follows it).
float cliff_edge_column(float y);
