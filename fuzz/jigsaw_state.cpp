/*
 * Builds, checks and plays the hexagon jigsaw for the fuzz targets. The loaded state is made once
 * and handed out as a constant, which a target copies into the global `hexagon` before it plays;
 * the check and the clicks then work on that global.
 */
#include "jigsaw_state.h"

#include <array>

#include "core/state.h"
#include "games/hexagon/hexagon_screen.h"
#include "harness.h"
#include "platform/pictures/image.h"

namespace fuzz {

const hexagon_state& loaded_jigsaw()
{
    // The first call overwrites the global `hexagon` while loading; later calls leave it alone and
    // return the kept copy.
    static const hexagon_state loaded = [] {
        start_game();
        hexagon = hexagon_state{};
        load_hexagon();
        return hexagon;
    }();
    return loaded;
}

void enter_jigsaw()
{
    app.player_icon.name = "Quarm";
    app.screen = "puzzle";
    app.puzzle_name = "hexagon2";
    app.menu_return = "scene";
    app.scene_no = 4;
    app.previous_scene = 36;
}

void require_jigsaw_whole()
{
    // Pieces count from 1, so slot 0 stays unused. The range test stands before `seen[p]` so that
    // a bad number never indexes the array.
    std::array<bool, hexagon_piece_count + 1> seen{};
    for (int k = 1; k <= hexagon_piece_count; ++k) {
        const int p = hexagon.draw_order[k];
        require(p >= 1 && p <= hexagon_piece_count && !seen[p], "each piece once in the drawing order");
        seen[p] = true;
    }
    for (int n = 1; n <= hexagon_piece_count; ++n) {
        const piece_type& p = hexagon.pieces[n];
        require(p.group >= 0 && p.group <= hexagon.group_counter, "groups within the counter");
        require(p.locked == 0 || p.locked == 1, "locks 0 or 1");
        require(hexagon.group_counter <= hexagon_piece_count, "no more groups than pieces");
    }
}

void play_jigsaw_click(int dx, int dy)
{
    const piece_type& top = hexagon.pieces[hexagon.draw_order[hexagon_piece_count]];
    // Worked out before the first pass, because `top` is a reference and the piece may move.
    const int x = top.x + platform::image_width(top.img) / 2, y = top.y + platform::image_height(top.img) / 2;
    pass_at(x, y, true);
    require_jigsaw_whole();
    pass_at(x + dx, y + dy);
    pass_at(x + dx, y + dy, true);
    require_jigsaw_whole();
    pass_at(x + dx, y + dy);
}

}  // namespace fuzz
