#include "games/mancala/sowing.h"

#include "games/mancala/mancala_state.h"

namespace {

constexpr int winning_store = balls_per_side;  // a store above this ends the round

} // namespace

int first_dish(int side) { return side == player_side ? 8 : 1; }
int own_store(int side) { return side == player_side ? player_store : wizard_store; }
bool in_row(int dish, int side) { return dish >= first_dish(side) && dish < first_dish(side) + 6; }

int next_dish(int dish, int side)
{
    int n = dish == 0 ? 13 : dish - 1;
    if (side == player_side && n == wizard_store)
        n = 13;
    if (side != player_side && n == player_store)
        n = 6;
    return n;
}

bool side_empty(const dish_counts& board, int side)
{
    for (int i = 0; i < 6; ++i)
        if (board[first_dish(side) + i] != 0)
            return false;
    return true;
}

bool round_over(const dish_counts& board)
{
    return board[wizard_store] > winning_store || board[player_store] > winning_store ||
           (side_empty(board, player_side) && side_empty(board, wizard_side));
}

sowing_type sow(const dish_counts& board, int dish, int side)
{
    sowing_type s;
    s.board = board;
    dish_counts& c = s.board;
    int n = dish;
    c[dish] = 0;
    for (int k = 0; k < board[dish]; ++k) {
        n = next_dish(n, side);
        c[n] += 1;
    }
    s.last_dish = n;
    if (in_row(n, side) && c[n] == 1 && c[14 - n] > 0) {
        s.capture_dish = side == player_side ? 14 - n : n;
        c[own_store(side)] += c[n] + c[14 - n];
        c[n] = 0;
        c[14 - n] = 0;
    }
    s.extra_turn = n == own_store(side);
    s.turn = s.extra_turn ? side : 3 - side;
    if (!round_over(c)) {
        if (s.turn == player_side && side_empty(c, player_side))
            s.turn = wizard_side;
        if (s.turn == wizard_side && side_empty(c, wizard_side))
            s.turn = player_side;
    }
    return s;
}
