#pragma once
#include "pictures/world/hex_mosaic.h"
#include "raster/canvas.h"

// The jigsaw's picture is the plaza's mosaic seen from straight above: its eleven hexagons are the
// jigsaw's hexagon pieces, the pale fan and the flagstones round them the border pieces. Scene 4
// shows the same floor, so the burst breaks what the player sees there and the solved puzzle is
// the plaza the player steps into.

// The point of the plaza's floor under a point of the jigsaw's picture (picture pixels).
plaza_point_type jigsaw_ground_point(float x, float y);
// jigsaw_width × jigsaw_height, opaque; the pieces cut the rounded outline out of it.
canvas paint_jigsaw_picture();
