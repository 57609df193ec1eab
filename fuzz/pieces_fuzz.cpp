// "images/hexagon2/pieces.txt", the homes of the 22 pieces: read when the puzzle loads (damage is
// the fatal "Can't read"), then the pieces scatter and fly, and the first click picks one up.
#include "harness.h"
#include "jigsaw_state.h"

#include <cstdlib>

#include "core/state.h"
#include "games/hexagon/hexagon_screen.h"
#include "platform/pictures/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const hexagon_state& loaded = fuzz::loaded_jigsaw();
    fuzz::reset_game();
    fuzz::enter_jigsaw();
    fuzz::write_file(fuzz::data_file_of_own("images/hexagon2/pieces.txt"), data, size);
    fuzz::run_game([&loaded] {
        hexagon = loaded;
        read_piece_homes();
        // The pictures as load_hexagon gives them, without loading them again for every input.
        for (int n = 1; n <= hexagon_piece_count; ++n) {
            piece_type& p = hexagon.pieces[n];
            p.img = loaded.pieces[n].img;
            p.glow = loaded.pieces[n].glow;
            p.x = p.x0;
            p.y = p.y0;
            hexagon.draw_order[n] = n;
        }
        shuffle_hexagon();
        for (int n = 1; n <= hexagon_piece_count; ++n) {
            const piece_type& p = hexagon.pieces[n];
            fuzz::require(p.x >= 0 && p.y >= 0 && p.x + platform::image_width(p.img) <= 1024 &&
                              p.y + platform::image_height(p.img) <= 768,
                          "scattered pieces lie on the screen");
            fuzz::require(std::abs(p.x - p.x0) > 20 && std::abs(p.y - p.y0) > 20,
                          "scattered pieces lie away from home");
        }
        start_shatter();
        fuzz::pass_at(0, 0);
        fuzz::pass_at(0, 0, true);  // ends the flight
        fuzz::require_jigsaw_whole();
        fuzz::play_jigsaw_click(25, -25);
    });
    return 0;
}
