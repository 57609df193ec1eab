#pragma once
#include <array>

// The rules of one move as pure functions over a board of counts: what the balls on screen act
// out, the Wizard weighs and the driver's players search.

// Balls per dish, 0..13.
using dish_counts = std::array<int, 14>;

// The outcome of sowing one dish.
struct sowing_type {
    dish_counts board{};    // after the sowing and its capture
    int last_dish = 0;      // where the last ball sown lands
    int capture_dish = 0;   // the Wizard's-row dish of the capture, 0 for none
    bool extra_turn = false;
    int turn = 0;           // who moves next, 1 the player or 2 the Wizard (after the last
                            // move of a round, the side the turn went to)
};

// The first dish of a side's row (8 for the player, 1 for the Wizard), its store, and whether a
// dish is one of its six.
int first_dish(int side);
int own_store(int side);
bool in_row(int dish, int side);
// The dish after `dish` when `side` sows: backwards round the board, the opponent's store skipped.
int next_dish(int dish, int side);
// Side 1 (the player) is dishes 8..13, side 2 (the Wizard) dishes 1..6.
bool side_empty(const dish_counts& board, int side);
// A store holds more than 24 balls, or neither side can move.
bool round_over(const dish_counts& board);
// `side` sows the dish, which holds balls. The last ball in the mover's store earns another turn;
// in an empty dish of his own row facing balls it captures both dishes into his store. Otherwise
// the turn passes, unless the side it passes to has no move.
sowing_type sow(const dish_counts& board, int dish, int side);
