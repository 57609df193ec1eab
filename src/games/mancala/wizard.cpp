/*
 * Picks the Wizard's dish by playing out each possible sowing on a copy of the counts and keeping
 * the best score.
 */
#include "games/mancala/wizard.h"

#include "games/mancala/sowing.h"

namespace {

constexpr int extra_turn_bonus = 5;

}  // namespace

int simulate_sowing(dish_counts& c, int dish)
{
    const sowing_type s = sow(c, dish, wizard_side);
    c = s.board;
    return s.extra_turn ? 1 : 0;
}

int choose_wizard_dish(const dish_counts& counts, const random_int& rand)
{
    int best = -1000, choice = 0;
    for (int i = 1; i <= 6; ++i) {
        if (counts[i] == 0)
            continue;
        dish_counts c = counts;
        const int extra = simulate_sowing(c, i);
        // A store of 10 with another turn scores 15 and beats a plain 14.
        const int score = c[wizard_store] + extra_turn_bonus * extra;
        // Tested before the new-best case, or a fresh best would tie with itself and draw a
        // needless number.
        if (score == best && rand(1, 3) == 1)
            choice = i;
        if (score > best) {
            best = score;
            choice = i;
        }
    }
    return choice;
}
