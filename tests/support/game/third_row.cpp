#include "support/game/third_row.h"

#include <cstdlib>
#include <vector>

#include "core/content_tables.h"
#include "core/folders.h"
#include "core/helpers.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "platform/system/textfile.h"
#include "screens/game_parts.h"

skittles_state skittles;

std::string skittles_file(const std::string& player) { return player + "_" + skittles_name + ".txt"; }

namespace {

void skittles_screen()
{
    ++skittles.passes;
    if (app.right_click) {
        app.right_click = 0;
        app.screen = screen::scene;
    }
}

void save_skittles()
{
    if (skittles.passes == 0 || app.player_icon.name.empty())
        return;
    const std::string path = app.save_dir + skittles_file(app.player_icon.name);
    platform::text_file f;
    if (!open_save_file(f, path))
        fatal_error("Unable to save to " + path);
    platform::write_line(f, std::to_string(skittles.passes));
    if (!platform::close_file(f))
        fatal_error("Unable to save to " + path);
}

// An invisible region in a corner of the shore's edge, where no test clicks.
const minigame_type skittles_row = {
    .kind = minigame_kind::game,
    .name = skittles_name,
    .puzzle = "hexagon2",
    .way_in = {.scene = shore_edge_scene, .x1 = 40, .y1 = 40, .x2 = 200, .y2 = 160},
    .screen = skittles_screen,
    .state = module_state<skittles>(),
    .save = save_skittles,
    .save_file = skittles_file,
};

}  // namespace

bool third_row_on()
{
    static const bool on = std::getenv("LHDEMO_THIRD_ROW") != nullptr;
    return on;
}

const game_parts_type& test_parts()
{
    static const std::vector<minigame_type> rows = [] {
        std::vector<minigame_type> r(lhdemo_parts().minigames.begin(), lhdemo_parts().minigames.end());
        r.push_back(skittles_row);
        return r;
    }();
    static const game_parts_type parts = [] {
        game_parts_type p = lhdemo_parts();
        p.minigames = rows;
        return p;
    }();
    return third_row_on() ? parts : lhdemo_parts();
}
