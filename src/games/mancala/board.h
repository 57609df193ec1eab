#pragma once
#include <array>
#include <functional>

// The mancala board as the rules see it: fourteen counts, and pure functions over them that the
// balls on screen act out, the Wizard weighs and the driver's players search.

// Dishes 0..13: 0 the Wizard's store, 1..6 his row (left to right), 7 the player's store,
// 8..13 the player's row (right to left). Dish d faces dish 14 - d in the same screen column.
constexpr int dish_count = 14;
constexpr int wizard_store = 0;
constexpr int player_store = 7;
constexpr int ball_count = 48;
constexpr int balls_per_side = 24;

// Sides, and the values of turn.
constexpr int round_over_turn = 0;
constexpr int player_side = 1;
constexpr int wizard_side = 2;

// Balls per dish, 0..13.
using dish_counts = std::array<int, dish_count>;

// A uniform integer from lo to hi inclusive: the game hands in the platform's generator, tests
// their own.
using random_int = std::function<int(int lo, int hi)>;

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
// A finished round is the player's when his store holds more than the Wizard's; 24 each loses.
bool player_wins(const dish_counts& board);
// While the round goes on, a side with no move hands the turn to the other.
int hand_over(const dish_counts& board, int turn);
// A new deal, the Wizard's row drawn first: five dishes of 3 to 5 balls a side (fewer allowed
// once 18 are dealt), the sixth the rest of its 24.
dish_counts deal_board(const random_int& rand);
