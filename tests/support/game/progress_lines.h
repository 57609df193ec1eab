#pragma once
#include <algorithm>
#include <span>
#include <string>

#include "core/minigames.h"

// The lines a progress file holds past the screen's and the scenes' for the games after the
// first, each with state and wins 0: none for this content's one game. The tests of the game's
// code count the games handed to the core; those that run the driver, the game's own table's.
inline std::string later_game_lines(int games = game_count())
{
    std::string lines;
    for (int g = 2; g <= games; ++g)
        lines += "0\r\n0\r\n";
    return lines;
}

inline int games_of(std::span<const minigame_type> rows)
{
    return static_cast<int>(std::ranges::count(rows, minigame_kind::game, &minigame_type::kind));
}
