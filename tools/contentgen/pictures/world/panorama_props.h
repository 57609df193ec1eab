#pragma once
#include "raster/canvas.h"

// The things lying about the beach views: gulls, shells and driftwood by the sea, the rocks at
// the waterline, a half-buried sand fence before the dunes.
void paint_beach_props(canvas& strip);
