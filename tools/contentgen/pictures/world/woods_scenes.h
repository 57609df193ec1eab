#pragma once
#include "raster/canvas.h"

// The wood beyond the plaza: scene 5 (the path forks), scene 6 (the old stump by the hut, where
// the number box stands) and scene 7 (the path on, blocked by a fallen tree).
canvas paint_fork_scene();
canvas paint_stump_scene();
canvas paint_fallen_tree_scene();

// Where the number box stands on the stump in scene 6: its picture's top-left corner and size.
inline constexpr int number_box_x = 213, number_box_y = 605, number_box_w = 119, number_box_h = 74;
