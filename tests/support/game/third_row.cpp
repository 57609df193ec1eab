/*
 * Supplies the parts that tests hand to the core: the game's own, or a copy with one small
 * mini-game after its rows. The extra row's screen function counts its passes, and its save
 * function writes that count to a file named after the player. An environment variable picks
 * between the two sets.
 */
#include "support/game/third_row.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "core/content_tables.h"
#include "core/folders.h"
#include "core/helpers.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "platform/system/textfile.h"
#include "screens/game_parts.h"

namespace {

// Names no game of the content is likely to take.
constexpr char throwaway_name[] = "third_row_game";

struct throwaway_state {
    int passes = 0;
};
throwaway_state throwaway;

std::string throwaway_file(const std::string& player) { return player + "_" + throwaway_name + ".txt"; }

void throwaway_screen()
{
    // The pass that takes the right click and leaves is counted too.
    ++throwaway.passes;
    if (app.right_click) {
        app.right_click = 0;
        app.screen = screen::scene;
    }
}

void save_throwaway()
{
    // Without a pass played or a player's name there is no file to write.
    if (throwaway.passes == 0 || app.player_icon.name.empty())
        return;
    const std::string path = app.save_dir + throwaway_file(app.player_icon.name);
    platform::text_file f;
    if (!open_save_file(f, path))
        fatal_error("Unable to save to " + path);
    platform::write_line(f, std::to_string(throwaway.passes));
    // A close that fails is as fatal as an open that fails.
    if (!platform::close_file(f))
        fatal_error("Unable to save to " + path);
}

// An invisible region in a corner of the shore's edge, where no test clicks.
const minigame_type throwaway_row = {
    .kind = minigame_kind::game,
    .name = throwaway_name,
    .puzzle = "hexagon2",
    .way_in = {.scene = shore_edge_scene, .x1 = 40, .y1 = 40, .x2 = 200, .y2 = 160},
    .screen = throwaway_screen,
    .state = module_state<throwaway>(),
    .save = save_throwaway,
    .save_file = throwaway_file,
};

}  // namespace

bool third_row_on()
{
    // Read once, so changing the variable later in the same process has no effect.
    static const bool on = std::getenv("LHDEMO_THIRD_ROW") != nullptr;
    return on;
}

const game_parts_type& test_parts()
{
    // Kept for the whole run and built before the parts that take these rows.
    static const std::vector<minigame_type> rows = [] {
        std::vector<minigame_type> r(lhdemo_parts().minigames.begin(), lhdemo_parts().minigames.end());
        r.push_back(throwaway_row);
        return r;
    }();
    static const game_parts_type parts = [] {
        game_parts_type p = lhdemo_parts();
        p.minigames = rows;
        return p;
    }();
    return third_row_on() ? parts : lhdemo_parts();
}
