#pragma once
#include "raster/canvas.h"

// The wood beyond the plaza: scene 5 (the path forks), scene 6 (the old stump by the hut, where
// the number box stands) and scene 7 (the path on, blocked by a fallen tree).
canvas paint_fork_scene();
canvas paint_stump_scene();
canvas paint_fallen_tree_scene();
