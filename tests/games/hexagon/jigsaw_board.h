#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/main_loop.h"
#include "core/state.h"
#include "games/hexagon/hexagon_rules.h"
#include "games/hexagon/hexagon_screen.h"
#include "games/hexagon/hexagon_state.h"
#include "platform/input/events.h"
#include "world/player_view.h"

// The jigsaw on the "puzzle" screen as a player meets it in scene 4, reached from scene 36, and
// the moves a player makes on it.

inline const rgb board_blue{table_red, table_green, table_blue};

inline std::string piece_file(int n) { return "images/hexagon2/" + std::to_string(n) + ".png"; }

class jigsaw_test : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        platform::sim_set_input_source(nullptr);
        enter_puzzle();
    }
    // A run's start up to the puzzle screen (also after reset_game_state, for a restart).
    void enter_puzzle()
    {
        app.data_dir = content_dir();
        app.save_dir = save_dir;
        load_content();
        give_player_icon("Quarm");
        app.show_pointer = 0;  // the pixels under the pointer are looked at
        app.screen = "puzzle";
        app.puzzle_name = "hexagon2";
        app.menu_return = "scene";
        app.scene_no = 4;
        app.previous_scene = 36;
    }
    // Loaded and scattered as after the flight, then every piece parked off the screen (within the
    // room a saved piece may have), each out of any relation with the others, for the test to
    // bring back the ones it plays with.
    static void deal()
    {
        load_hexagon();
        shuffle_hexagon();
        for (int n = 1; n <= hexagon_piece_count; ++n)
            put(n, 1100 + 40 * n, 800);
    }
    static piece_type& piece(int n) { return hexagon.pieces[n]; }
    // The piece's corner at home + (dx, dy).
    static void put(int n, int dx, int dy)
    {
        piece(n).x = piece(n).x0 + dx;
        piece(n).y = piece(n).y0 + dy;
    }
    // An opaque pixel of the piece's picture, from its corner.
    static std::pair<int, int> inside(int n)
    {
        int px = 0, py = 0;
        EXPECT_TRUE(find_opaque_pixel(piece_file(n), px, py)) << n;
        return {px, py};
    }
    // A click on the piece where it lies, with it (and its group) on top of the stack.
    static void grab(int n)
    {
        raise_group(n);
        const auto [px, py] = inside(n);
        press_at(piece(n).x + px, piece(n).y + py);
        run_pass();
        ASSERT_EQ(hexagon.dragged_piece, n);
    }
    static void lift(int n, int dx, int dy)
    {
        put(n, dx, dy);
        grab(n);
    }
    // The held piece carried until its corner is at (x, y), and a click there.
    static void drop_at(int x, int y)
    {
        press_at(x + hexagon.drag_dx, y + hexagon.drag_dy);
        run_pass();
    }
    static void drop_home_plus(int dx, int dy)
    {
        const piece_type& p = piece(hexagon.dragged_piece);
        drop_at(p.x0 + dx, p.y0 + dy);
    }
};
