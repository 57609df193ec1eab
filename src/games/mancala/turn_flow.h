#pragma once

// The screen's turn flow: a move is decided by the rules when it starts, acted out by the balls a
// step a pass, and ended as decided; the Wizard's reply, after his second of thought, starts
// from the step that ends the move before it.

// New deal: 24 balls a side, the player to move; four wins start counting again.
void deal_round();
// Every ball at rest, and no highlight or decided move left from the last move.
void reset_move_state();
// The side to move sows the dish, which holds balls; the move state has been reset.
void start_sowing(int dish);
// One animation step of the move in progress: when it lands the last ball of a sowing, the
// decided capture starts sliding or the move ends as decided. True when the move it ended hands
// the Wizard his turn.
bool step_move();
// The screen's step (at most one a pass): a step of the move, then the Wizard's reply when due.
void animate_balls();
// The Wizard's move: the board on screen for a second's thought that holds the whole program,
// then the sowing of his choice.
void wizard_move();
// Once a pass while nothing moves: settles a finished round (sound, win) and hands the turn over
// when a side has no move.
void check_round();
