#pragma once
#include "raster/canvas.h"

// Scene 4: the stone plaza with its honeycomb mosaic, the standing stones and the wood beyond.
canvas paint_plaza_scene();
