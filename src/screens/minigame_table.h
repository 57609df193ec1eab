#pragma once
#include <span>

#include "core/minigames.h"

// The game's mini-games, one row each: adding one is its own folder, its row here and its
// pictures' generator.
std::span<const minigame_type> minigame_table();
