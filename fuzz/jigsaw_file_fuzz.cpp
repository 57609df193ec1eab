// The jigsaw's own save ("Quarm_hexagon2.txt"): read on the puzzle's first pass (a damaged file
// starts the puzzle afresh), then the first click picks a piece up, and the next save is read back.
#include "harness.h"
#include "jigsaw_state.h"

#include "core/state.h"
#include "games/hexagon/hexagon_file.h"
#include "games/hexagon/hexagon_hits.h"
#include "games/hexagon/hexagon_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const hexagon_state& loaded = fuzz::loaded_jigsaw();
    fuzz::reset_game();
    hexagon = loaded;
    fuzz::enter_jigsaw();
    fuzz::write_file(fuzz::save_dir() + hexagon_file_name("Quarm"), data, size);
    const int dx = size > 0 ? data[0] % 64 - 32 : 0, dy = size > 1 ? data[1] % 64 - 32 : 0;
    fuzz::run_game([dx, dy] {
        if (!load_hexagon_progress()) {
            shuffle_hexagon();
            start_shatter();
            hexagon.shatter_active = 0;
        } else if (hexagon_solved()) {
            return;  // every piece in place: the game completes the puzzle
        } else {
            bring_back_stranded_pieces();
        }
        fuzz::require_jigsaw_whole();
        for (int n = 1; n <= hexagon_piece_count; ++n) {
            bool reachable = hexagon.pieces[n].locked != 0;
            for (int i = 1; i <= hexagon_piece_count && !reachable; ++i)
                reachable = (i == n ||
                             (hexagon.pieces[n].group != 0 && hexagon.pieces[i].group == hexagon.pieces[n].group)) &&
                            shows_on_screen(i);
            fuzz::require(reachable, "every loose piece can be taken up, itself or through its group");
        }
        fuzz::play_jigsaw_click(dx, dy);
        if (app.screen != "puzzle")
            return;  // solved: the file is gone
        save_hexagon();
        const hexagon_state saved = hexagon;
        fuzz::require(load_hexagon_progress(), "the saved file reads back");
        for (int n = 1; n <= hexagon_piece_count; ++n) {
            const piece_type &a = saved.pieces[n], &b = hexagon.pieces[n];
            fuzz::require(a.x == b.x && a.y == b.y && a.group == b.group && a.locked == b.locked &&
                              saved.draw_order[n] == hexagon.draw_order[n],
                          "the saved pieces read back the same");
        }
    });
    return 0;
}
