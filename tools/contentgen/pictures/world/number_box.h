#pragma once
#include "raster/canvas.h"

// The little wooden number box: closed as it stands on the stump in scene 6 (119 × 74, the
// hotspot picture), and opened in the close-up of scene 93 with the carved board inside.
canvas paint_closed_box();
canvas paint_open_box_scene();
