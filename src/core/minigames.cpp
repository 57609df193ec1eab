/*
 * Finds mini-games by scanning the table handed down in game_parts(), the first match in table
 * order winning. The pointers returned lead into that table, not to copies, so they must not
 * outlive it.
 */
#include "core/minigames.h"

#include <algorithm>

#include "core/game_parts.h"
#include "core/screen_table.h"
#include "core/state.h"

std::span<const minigame_type> minigames() { return game_parts().minigames; }

const minigame_type* find_minigame(minigame_kind kind, const std::string& name)
{
    for (const minigame_type& m : minigames())
        if (m.kind == kind && name == m.name)
            return &m;
    return nullptr;
}

const minigame_type* current_minigame()
{
    if (app.screen == screen::game)
        return find_minigame(minigame_kind::game, app.game_name);
    if (app.screen == screen::puzzle)
        return find_minigame(minigame_kind::puzzle, app.puzzle_name);
    return nullptr;
}

const minigame_type* reward_of_screen(const std::string& name)
{
    // A row without a reward has a null screen name, which must be ruled out before it is compared
    // with a string.
    for (const minigame_type& m : minigames())
        if (m.reward.screen && name == m.reward.screen)
            return &m;
    return nullptr;
}

namespace {

int count_of(minigame_kind kind)
{
    const auto& rows = minigames();
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [kind](const minigame_type& m) { return m.kind == kind; }));
}

}  // namespace

// Capped at the slots the world has: 18 game rows would still count as 16.
int game_count() { return std::min(count_of(minigame_kind::game), max_games); }

int puzzle_count() { return std::min(count_of(minigame_kind::puzzle), max_puzzles); }
