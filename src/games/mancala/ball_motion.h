#pragma once

// Where balls lie in a dish and how they travel round the board.

struct ball_offset {
    int dx = 0, dy = 0;
};

// Position k (1..21) of a dish's layout, from the dish's centre.
ball_offset ball_offset_at(int k);
// The centres of the fourteen dishes.
void fill_dish_positions();
// Sends the ball from its dish out to its lane (its dest is already set).
void start_hop(int slot);
// One animation step of every ball, then the Wizard's reply when the step ended a move that
// hands him the turn (his thinking pause holds the pass).
void animate_balls();
// The step alone, with the rules it runs: at most one ball lands per step.
void step_balls();
// Puts the ball at its place in the dish (layer by layer), then runs the end-of-move rules.
void place_ball(int slot, int dish);
// The balls of the Wizard's-row dish and of the dish facing it slide to the mover's store.
void start_capture(int dish);
