#pragma once

#include "core/game_parts.h"

// Everything the core is handed before the game starts: the function of every screen, the
// mini-games' table and the world's way into a scene.
const game_parts_type& lhdemo_parts();
