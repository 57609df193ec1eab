#include "games/mancala/sowing.h"

namespace {

// The balls of Wizard's-row dish `dish` and of the dish facing it go to the mover's store.
void capture(dish_counts& board, int dish, int side)
{
    board[own_store(side)] += board[dish] + board[14 - dish];
    board[dish] = 0;
    board[14 - dish] = 0;
}

// What the landing of the last ball decides: a capture, another turn, or the turn passing.
void resolve(sowing_type& s, int side)
{
    dish_counts& c = s.board;
    const int last = s.last_dish;
    if (in_row(last, side) && c[last] == 1 && c[14 - last] > 0) {
        s.capture_dish = side == player_side ? 14 - last : last;
        capture(c, s.capture_dish, side);
    }
    s.extra_turn = last == own_store(side);
    s.turn = s.extra_turn ? side : 3 - side;
    if (!round_over(c))
        s.turn = hand_over(c, s.turn);
}

}  // namespace

sowing_type sow(const dish_counts& board, int dish, int side)
{
    sowing_type s;
    s.board = board;
    s.sown = board[dish];
    s.board[dish] = 0;
    int n = dish;
    for (int k = 0; k < s.sown; ++k) {
        n = next_dish(n, side);
        s.board[n] += 1;
        s.dests[k] = n;
    }
    s.last_dish = n;
    resolve(s, side);
    return s;
}
