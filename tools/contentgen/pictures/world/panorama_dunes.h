#pragma once
#include "raster/canvas.h"
#include "sky.h"

// The dunes behind the beach, rendered from a height field column by column so their slopes
// take the low sun properly, with marram grass on them.
void paint_dunes(canvas& strip, const sky_type& sky);
