#pragma once

#include "games/mancala/sowing.h"

// The rules of a round, applied to the 48 balls: counts are always counted from resting balls.

// Resting balls in the dish; travelling balls are never counted.
int count_balls(int dish);
bool balls_moving();
// Side 1 (the player) is dishes 8..13, side 2 (the Wizard) dishes 1..6.
bool side_empty(int side);
// A store holds more than 24 balls, or neither side can move.
bool round_over();
// The counts of the fourteen dishes, resting balls only.
dish_counts resting_board();
// The counts once every travelling ball has landed: the board as the rules hold it mid-move.
dish_counts landing_board();
// New deal: 24 balls a side, the player to move; four wins start counting again.
void deal_round();
void reset_move_state();
// Sends every ball of the dish on its way for the side to move; the dish holds balls.
void start_sowing(int dish);
// After a ball has been placed: once nothing moves, captures, extra turns and the hand-over,
// judged at the dish where the rules' sowing ended; when the Wizard is to reply, wizard_to_reply.
void resolve_move();
// Once a pass while nothing moves: settles a finished round (sound, win) and hands the turn over
// when a side has no move.
void check_round();
