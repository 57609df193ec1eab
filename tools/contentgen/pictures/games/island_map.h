#pragma once
#include "raster/canvas.h"

// The painted map of the island that the hexagon jigsaw is cut from: sea, beaches, the cliff, the
// stone plaza, the wood, and a dotted way from the beach to the number box on its tree stump.
// jigsaw_width × jigsaw_height, opaque; the pieces cut the rounded outline out of it.
canvas paint_island_map();
