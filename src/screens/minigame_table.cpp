/*
 * Binds each mini-game's name to its screen function, its state and whichever save, replay and
 * reward hooks it has, and hands the rows out as a read-only view.
 */
#include "screens/minigame_table.h"

#include <array>

#include "core/content_tables.h"
#include "games/hexagon/hexagon_file.h"
#include "games/hexagon/hexagon_screen.h"
#include "games/hexagon/hexagon_state.h"
#include "games/mancala/mancala_screen.h"
#include "games/mancala/mancala_state.h"
#include "screens/reward.h"

namespace {

// The returned span points into this array, so it needs static storage. Raise the extent with each
// new row. Fields a row leaves out keep their defaults, and those given must follow the struct's
// declaration order.
const std::array<minigame_type, 2> rows = {{
    {
        .kind = minigame_kind::puzzle,
        .name = "hexagon2",
        .scene = plaza_scene,
        .screen = hexagon_screen,
        .state = module_state<hexagon>(),
        .save = save_hexagon,
        .save_file = hexagon_file_name,
        .piece_carried = hexagon_piece_carried,
        .replay = replay_hexagon,
    },
    {
        .kind = minigame_kind::game,
        .name = "mancala",
        .puzzle = "hexagon2",
        .way_in = {.scene = number_box_close_up, .x1 = 268, .y1 = 450, .x2 = 786, .y2 = 655},
        .screen = mancala_screen,
        .state = module_state<mancala>(),
        .reward =
            {.screen = "mancala_magic", .music = "mo-ps-01", .run = reward_screen, .state = module_state<reward>()},
    },
}};

}  // namespace

std::span<const minigame_type> minigame_table() { return rows; }
