#pragma once

#include "games/mancala/sowing.h"

// The Wizard: a one-move greedy choice, after a second's thought with the board on screen.

// Sows the counts from dish 1..6 as the Wizard would, capture included; 1 when the last ball
// ends in his store (another turn), else 0.
int simulate_sowing(dish_counts& c, int dish);
// The dish the Wizard plays for these counts: the best store after his move, 5 more for another
// turn; a later tied dish replaces the choice one time in three. 0 when his row is empty.
int choose_wizard_dish(const dish_counts& counts);
// Shows the board, waits a second, then starts the chosen sowing.
void wizard_move();
