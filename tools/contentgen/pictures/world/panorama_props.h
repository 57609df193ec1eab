#pragma once
#include "raster/canvas.h"

// The things standing about the beach views: driftwood, shells and gulls by the sea, the rocks,
// grass on the dunes.
void paint_beach_props(canvas& strip);
