#pragma once

#include "games/mancala/sowing.h"

// The scripted player's side of mancala: a look-ahead over its own moves and the Wizard's greedy
// replies, on the rules' own sowing.

// The dish (8..13) to sow on this board; 0 when the player's row is empty.
int choose_player_dish(const dish_counts& board);
// The Wizard as he plays: the best store after his move, 5 more for another turn; of tied
// dishes the first (he takes a later one a third of the time, which the look-ahead ignores).
int greedy_wizard_dish(const dish_counts& board);
