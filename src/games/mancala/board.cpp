/*
 * Works out the rules of a round from plain counts and a side, without touching the balls on
 * screen. next_dish gives the sowing path, side_empty feeds both round_over and hand_over, and
 * deal_board makes a fresh position. The only input that varies between equal calls is the
 * generator handed to deal_board.
 */
#include "games/mancala/board.h"

namespace {

constexpr int winning_store = balls_per_side;  // a store above this ends the round
constexpr int fewest_dealt = 3, most_dealt = 5;
constexpr int dealt_before_fewer = 18;  // beyond this a side's next dishes may get one ball fewer

}  // namespace

int first_dish(int side) { return side == player_side ? 8 : 1; }
int own_store(int side) { return side == player_side ? player_store : wizard_store; }
bool in_row(int dish, int side) { return dish >= first_dish(side) && dish < first_dish(side) + 6; }

int next_dish(int dish, int side)
{
    // Sowing runs downwards through the numbers and wraps from 0 to 13. For the player, 1 leads to
    // 0, his opponent's store, and so on to 13; for the Wizard, 8 leads to 6.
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
    // With 25 of the 48 balls in one store the other side can't catch up, so the round ends even
    // with balls left in the rows.
    return board[wizard_store] > winning_store || board[player_store] > winning_store ||
           (side_empty(board, player_side) && side_empty(board, wizard_side));
}

bool player_wins(const dish_counts& board) { return board[wizard_store] < board[player_store]; }

int hand_over(const dish_counts& board, int turn)
{
    if (side_empty(board, player_side))
        turn = wizard_side;
    if (side_empty(board, wizard_side))
        turn = player_side;
    return turn;
}

dish_counts deal_board(const random_int& rand)
{
    dish_counts board{};
    for (int side : {wizard_side, player_side}) {
        // The falling limit keeps five dishes within 24: after 5, 5, 5, 5 the fifth gets at most
        // 4, leaving 0 for the sixth. Five dishes of 3 leave it 9.
        int limit = most_dealt, sum = 0;
        for (int i = 0; i < 6; ++i) {
            if (sum > dealt_before_fewer)
                --limit;
            // The sixth dish's number is drawn and dropped: a seed keeps dealing the same rounds.
            int e = rand(fewest_dealt, limit);
            if (i == 5)
                e = balls_per_side - sum;
            sum += e;
            board[first_dish(side) + i] = e;
        }
    }
    return board;
}
