#pragma once
#include <array>

#include "games/mancala/board.h"

// One move as a pure function over a board of counts: decided when the move starts, then acted
// out by the balls on screen.

// The outcome of sowing one dish.
struct sowing_type {
    dish_counts board{};                  // after the sowing and its capture
    std::array<int, ball_count> dests{};  // where the balls sown land, the first ball's first
    int sown = 0;                         // how many balls the dish held
    int last_dish = 0;                    // where the last ball sown lands
    int capture_dish = 0;                 // the Wizard's-row dish of the capture, 0 for none
    bool extra_turn = false;
    // Who moves next, 1 the player or 2 the Wizard; after the last move of a round, the side
    // the turn went to.
    int turn = 0;
};

// `side` sows the dish, which holds balls: one ball a dish in sowing order. The last ball in the
// mover's store earns another turn; in an empty dish of his own row facing balls it captures both
// dishes into his store. Otherwise the turn passes, unless the side it passes to has no move.
sowing_type sow(const dish_counts& board, int dish, int side);
