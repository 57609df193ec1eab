#pragma once

#include "games/mancala/board.h"

// The Wizard's one-move greedy choice, a pure function of the board and a random source; the
// screen shows his thinking and starts the sowing.

// Sows the counts from dish 1..6 as the Wizard would, capture included; 1 when the last ball
// ends in his store (another turn), else 0.
int simulate_sowing(dish_counts& c, int dish);
// The dish the Wizard plays for these counts: the best store after his move, 5 more for another
// turn; a later tied dish replaces the choice when `rand` (1, 3) draws 1. 0 when his row is empty.
int choose_wizard_dish(const dish_counts& counts, const random_int& rand);
