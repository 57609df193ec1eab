#include "mancala_player.h"

#include "games/mancala/wizard.h"

namespace {

constexpr int player = 1, wizard = 2;
constexpr int look_ahead = 6;  // moves, the Wizard's included
constexpr int decided = 1000;  // a finished round outweighs any lead in the stores

// The player's lead in the stores as the round would go on, both sides playing as modelled.
int outlook(const dish_counts& b, int turn, int depth)
{
    const int lead = b[7] - b[0];
    if (round_over(b))
        return lead > 0 ? decided + lead : -decided + lead;
    if (depth == 0)
        return lead;
    if (turn == wizard) {
        const sowing_type s = sow(b, greedy_wizard_dish(b), wizard);
        return outlook(s.board, s.turn, depth - 1);
    }
    int best = -2 * decided;
    for (int d = 8; d <= 13; ++d)
        if (b[d] > 0) {
            const sowing_type s = sow(b, d, player);
            const int v = outlook(s.board, s.turn, depth - 1);
            best = v > best ? v : best;
        }
    return best;
}

}  // namespace

int greedy_wizard_dish(const dish_counts& board)
{
    // A draw of 2 never lets a later tied dish replace the choice.
    return choose_wizard_dish(board, [](int, int) { return 2; });
}

int choose_player_dish(const dish_counts& board)
{
    int best = -3 * decided, choice = 0;
    for (int d = 8; d <= 13; ++d)
        if (board[d] > 0) {
            const sowing_type s = sow(board, d, player);
            const int v = outlook(s.board, s.turn, look_ahead - 1);
            if (v > best) {
                best = v;
                choice = d;
            }
        }
    return choice;
}
