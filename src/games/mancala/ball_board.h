#pragma once

#include "games/mancala/board.h"

// The board as the 48 balls hold it: counts are always counted from resting balls.

// Resting balls in the dish; travelling balls are never counted.
int count_balls(int dish);
bool balls_moving();
// The counts of the fourteen dishes, resting balls only.
dish_counts resting_board();
// The counts once every travelling ball has landed: the board as the rules hold it mid-move.
dish_counts landing_board();
// The rules' test over the resting balls.
bool side_empty(int side);
