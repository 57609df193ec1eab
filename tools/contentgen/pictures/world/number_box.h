#pragma once
#include "raster/canvas.h"

// The little wooden number box: closed as it stands on the stump in scene 6 (119 × 74, the
// hotspot picture), and opened in the close-up of scene 93 with the carved board inside.
canvas paint_closed_box();

// Where the game draws the closed box in scene 6 (its picture's top-left corner) and its size.
inline constexpr int number_box_x = 213, number_box_y = 605, number_box_w = 119, number_box_h = 74;
canvas paint_open_box_scene();
