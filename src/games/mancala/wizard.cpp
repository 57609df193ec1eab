#include "games/mancala/wizard.h"

#include "games/mancala/mancala_rules.h"
#include "games/mancala/mancala_screen.h"
#include "games/mancala/mancala_state.h"
#include "platform/clock.h"
#include "platform/display.h"

namespace {

constexpr int thinking_ms = 1000;
constexpr int extra_turn_bonus = 5;

} // namespace

int simulate_sowing(dish_counts& c, int dish)
{
    int i = dish;
    const int n = c[i];
    c[i] = 0;
    for (int k = 0; k < n; ++k) {
        i = i - 1;
        if (i < 0)
            i = 13;
        if (i == player_store)
            i = 6;
        c[i] += 1;
    }
    if (i == wizard_store)
        return 1;
    if (i >= 8)
        return 0;
    if (c[i] == 1 && c[14 - i] > 0) {
        c[wizard_store] += c[14 - i] + c[i];
        c[14 - i] = 0;
        c[i] = 0;
    }
    return 0;
}

int choose_wizard_dish(const dish_counts& counts)
{
    int best = -1000, choice = 0;
    for (int i = 1; i <= 6; ++i) {
        if (counts[i] == 0)
            continue;
        dish_counts c = counts;
        const int extra = simulate_sowing(c, i);
        const int score = c[wizard_store] + extra_turn_bonus * extra;
        if (score == best && platform::rand_int(1, 3) == 1)
            choice = i;
        if (score > best) {
            best = score;
            choice = i;
        }
    }
    return choice;
}

void wizard_move()
{
    draw_mancala();
    platform::present();
    platform::sleep_ms(thinking_ms);
    reset_move_state();
    dish_counts counts{};
    for (int d = 0; d < dish_count; ++d)
        counts[d] = count_balls(d);
    const int choice = choose_wizard_dish(counts);
    if (choice == 0)
        return;
    mancala.wizard_dish = choice;
    start_sowing(choice);
}
