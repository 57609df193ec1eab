/*
 * Stores the parts handed down at start and finds a screen's function by name, trying the screen
 * rows before the mini-games' rewards.
 */
#include "core/game_parts.h"

namespace {

game_parts_type parts;

}  // namespace

// The spans are copied as views, so the arrays behind them must outlive their use here.
void set_game_parts(const game_parts_type& p) { parts = p; }

const game_parts_type& game_parts() { return parts; }

screen_fn screen_run(const std::string& name)
{
    for (const screen_run_type& row : parts.screen_runs)
        if (name == row.name)
            return row.run;
    if (const minigame_type* m = reward_of_screen(name))
        return m->reward.run;
    return nullptr;
}
