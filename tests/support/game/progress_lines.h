#pragma once
#include <string>

#include "core/minigames.h"

// The lines this build's progress file holds past the screen's and the scenes' for the games
// after the first, each with state and wins 0: none for this content's one game.
inline std::string later_game_lines()
{
    std::string lines;
    for (int g = 2; g <= game_count(); ++g)
        lines += "0\r\n0\r\n";
    return lines;
}
