#pragma once
#include "raster/canvas.h"

// "Mancala Magic" in glowing, slanted gold with a few sparkles, for the top left of the reward.
canvas paint_reward_title();
