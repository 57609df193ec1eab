#pragma once

#include "games/mancala/board.h"
#include "games/mancala/sowing.h"

// Where balls lie in a dish and how they travel round the board: the animation of a move the
// rules have already decided.

struct ball_offset {
    int dx = 0, dy = 0;
};

// What a step of the animation brought to an end.
enum class step_end { nothing, sowing, capture };

// Position k (1..21) of a dish's layout, from the dish's centre.
ball_offset ball_offset_at(int k);
// The centres of the fourteen dishes.
void fill_dish_positions();
// The balls in slot order into the dishes in ascending order, each dish filled from its first
// place, layer by layer.
void lay_balls(const dish_counts& board);
// Sends the balls resting in the dish on their way to the move's destinations, in slot order.
void send_balls(int dish, const sowing_type& move);
// Sends the ball from its dish out to its lane (its dest is already set).
void start_hop(int slot);
// One animation step of every ball: at most one ball lands per step. Says whether the step
// landed the last ball of a sowing or ended a capture slide.
step_end step_balls();
// Puts the ball at its place in the dish, after the balls resting there (layer by layer).
void place_ball(int slot, int dish);
// The balls of the Wizard's-row dish and of the dish facing it slide to the mover's store.
void start_capture(int dish);
