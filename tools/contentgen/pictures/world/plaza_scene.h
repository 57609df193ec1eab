#pragma once
#include "raster/canvas.h"

// Scene 4: the stone plaza with its honeycomb mosaic, the standing stones and the wood beyond.
canvas paint_plaza_scene();

// Where a point of the plaza's floor (ground metres from its centre, as plaza_floor takes them)
// lies in the picture of scene 4.
void plaza_scene_point(float u, float v, float& x, float& y);
