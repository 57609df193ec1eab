#pragma once
#include "raster/canvas.h"
#include "sky.h"

// Inland from the beach: the path to the stone plaza with its honeycomb inlay and standing
// stones (scene 36), and the fenced path along the cliff top (scene 37).
void paint_inland(canvas& strip, const sky_type& sky);
