/*
 * Drives the puzzle book with simulated mouse presses and whole passes, then inspects the shared
 * state and the drawn cells. The found flag of puzzle 1 decides whether cell 1 shows its picture
 * and reacts to clicks; the solved flag brings up the demo notice and has a loaded jigsaw
 * scattered afresh on entry. The tests set these flags in world.puzzles and arrange the pieces in
 * hexagon before clicking. The last ones follow the way out through the menu, where
 * app.menu_return decides the next screen.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/main_loop.h"
#include "core/state.h"
#include "core/world_records.h"
#include "games/hexagon/hexagon_file.h"
#include "games/hexagon/hexagon_screen.h"
#include "games/hexagon/hexagon_state.h"
#include "platform/display/display.h"
#include "platform/drawing/font.h"
#include "platform/input/events.h"
#include "screens/game_book.h"
#include "screens/game_book_view.h"
#include "screens/menu.h"
#include "screens/puzzle_book.h"
#include "world/scene_model.h"

namespace {

constexpr const char* puzzle_picture = "images/puzzle_book/hexagon2.png";
constexpr unsigned caption_colour = 0xFFFFC0u;
constexpr int puzzle_scene = 4;

using positions = std::vector<std::pair<int, int>>;

// Collects the positions in piece order, so comparing two results compares piece with piece.
// Pieces are numbered from 1, and slot 0 is left out.
positions piece_positions()
{
    positions p;
    for (int n = 1; n <= hexagon_piece_count; ++n)
        p.emplace_back(hexagon.pieces[n].x, hexagon.pieces[n].y);
    return p;
}

class puzzle_book_test : public book_view {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        open_book("puzzle_book");
        // Both this and the scene number differ from what entering the puzzle writes, which is
        // "puzzle_book" and scene 4, so a test can tell an untouched value from a changed one.
        app.menu_return = "scene";
        app.scene_no = 33;
    }
    void look()
    {
        // Parks the pointer at y 700, below the rows 194 to 573 that the demo notice test
        // compares.
        point_at(600, 700);
        run_pass();
    }
    void click_cell(int n)
    {
        const book_cell_type c = book_cell(n);
        // An offset of 120 and 90 from the cell's top left corner lands inside its outline.
        press_at(c.x + 120, c.y + 90);
        run_pass();
    }
    // The jigsaw as its first pass in a run leaves it: loaded, scattered, the flight over.
    void load_jigsaw()
    {
        load_hexagon();
        shuffle_hexagon();
        hexagon.shatter_active = 0;
    }
};

TEST_F(puzzle_book_test, before_any_puzzle_is_found_the_book_is_shut_and_empty)
{
    app.screen = "menu";
    // The entry's visibility is read after a pass of the menu itself, with no puzzle found.
    run_pass();
    EXPECT_EQ(menu.menu_entries[3].visible, 0) << "the menu's Puzzle Book entry";
    app.screen = "puzzle_book";
    look();
    for (int n = 1; n <= book_cells; ++n)
        expect_only_number_and_outline(n);
    // The font has to be chosen before measuring, because text_height() works with the current
    // one. The height then gives a band centred on caption_y in which to count caption pixels.
    platform::set_font(app.font_tahoma72);
    const int h = platform::text_height("P");
    EXPECT_GT(pixels_like(300, caption_y - h / 2, 424, h, caption_colour), 1500) << "the caption PUZZLES";
}

TEST_F(puzzle_book_test, once_the_puzzle_screen_ran_its_picture_fills_cell_1)
{
    look();
    // Shows that the picture is absent beforehand, so the match after the puzzle screen's pass
    // means something.
    EXPECT_LT(picture_shown(puzzle_picture, 2, 2), 0.2);
    app.screen = "puzzle";
    app.puzzle_name = "hexagon2";
    app.scene_no = puzzle_scene;
    // Running the puzzle screen is what marks the puzzle as found; the test never sets the flag
    // itself.
    run_pass();
    ASSERT_EQ(world.puzzles[1].found, 1);
    app.screen = "puzzle_book";
    look();
    EXPECT_GT(picture_shown(puzzle_picture, 2, 2), 0.95);
    for (int n = 2; n <= book_cells; n += 3)
        expect_only_number_and_outline(n);
}

TEST_F(puzzle_book_test, a_solved_first_puzzle_draws_demo_page_3_over_the_book_on_every_pass)
{
    world.puzzles[1].found = 1;
    look();
    const std::vector<unsigned> unsolved = platform::read_back_buffer(0, 194, 1024, 380);
    // Nothing but the solved flag changes between the first two captures, so their difference is
    // the notice. The third capture would differ from the second if the notice were drawn once and
    // then dropped.
    world.puzzles[1].solved = 1;
    look();
    const std::vector<unsigned> first = platform::read_back_buffer(0, 194, 1024, 380);
    look();
    const std::vector<unsigned> second = platform::read_back_buffer(0, 194, 1024, 380);
    EXPECT_GT(rows_differ(unsolved, first), 3000) << "the demo notice";
    EXPECT_EQ(rows_differ(first, second), 0) << "drawn again on the next pass";
    EXPECT_GT(picture_shown(puzzle_picture, 2, 2), 0.95);
}

TEST_F(puzzle_book_test, clicks_on_a_puzzle_not_found_or_an_empty_cell_do_nothing)
{
    // Cell 1 holds a puzzle not found yet, while 2 and 6 are empty.
    for (int n : {1, 2, 6}) {
        click_cell(n);
        EXPECT_EQ(app.screen, "puzzle_book") << "cell " << n;
        EXPECT_EQ(app.puzzle_name, "") << "cell " << n;
        EXPECT_EQ(app.menu_return, "scene") << "cell " << n;
        // The click is used up even though it does nothing; left pending, it would act again on a
        // later pass.
        EXPECT_EQ(app.left_click, 0) << "cell " << n;
    }
    world.puzzles[1].found = 1;
    click_cell(2);
    EXPECT_EQ(app.screen, "puzzle_book") << "a found puzzle's neighbour";
}

TEST_F(puzzle_book_test, a_found_puzzle_takes_the_player_to_its_scene_and_into_it)
{
    world.puzzles[1].found = 1;
    // Set beforehand so that the reset to 0 on entry can be seen.
    world.puzzles[1].finale = 1;
    const book_cell_type c = book_cell(1);
    // The whole outline is clickable, its far corner included.
    press_at(c.x + book_cell_width, c.y + book_cell_height);
    // Counted from just before the pass: one frame for the wait message and one for the pass
    // itself make the 2 expected below.
    const long frames = platform::presented_frames();
    run_pass();
    EXPECT_EQ(app.screen, "puzzle");
    EXPECT_EQ(app.menu_return, "puzzle_book");
    EXPECT_EQ(app.puzzle_name, "hexagon2");
    EXPECT_EQ(app.scene_no, puzzle_scene);
    EXPECT_TRUE(scene_model.scene_image) << "the scene's picture behind the puzzle";
    EXPECT_EQ(world.puzzles[1].finale, 0);
    EXPECT_EQ(platform::presented_frames() - frames, 2) << "please wait, presented at once";
    EXPECT_EQ(world.puzzles[1].solved, 0);
}

TEST_F(puzzle_book_test, an_unsolved_jigsaw_is_entered_as_it_was_left)
{
    world.puzzles[1].found = 1;
    load_jigsaw();
    // Without this the click could take the path for a solved jigsaw, which scatters the pieces,
    // and the comparison below would test something else.
    ASSERT_FALSE(hexagon_solved());
    const positions before = piece_positions();
    click_cell(1);
    ASSERT_EQ(app.screen, "puzzle");
    EXPECT_EQ(piece_positions(), before);
    EXPECT_EQ(hexagon.shatter_active, 0);
}

TEST_F(puzzle_book_test, a_solved_jigsaw_is_shattered_and_played_again)
{
    world.puzzles[1].found = 1;
    world.puzzles[1].solved = 1;
    load_jigsaw();
    for (int n = 1; n <= hexagon_piece_count; ++n) {
        piece_type& p = hexagon.pieces[n];
        // Putting each piece on its home position and locking it is what makes hexagon_solved()
        // true here, independently of the solved flag in world.
        p.x = p.x0;
        p.y = p.y0;
        p.locked = 1;
    }
    ASSERT_TRUE(hexagon_solved());
    const positions home = piece_positions();
    click_cell(1);
    ASSERT_EQ(app.screen, "puzzle");
    EXPECT_FALSE(hexagon_solved()) << "the pieces are loose again";
    EXPECT_NE(piece_positions(), home) << "scattered";
    EXPECT_EQ(hexagon.shatter_active, 1) << "they fly from home to where they were scattered";
    EXPECT_EQ(world.puzzles[1].solved, 1) << "solved stays solved";
}

TEST_F(puzzle_book_test, a_solved_jigsaw_not_loaded_in_this_run_is_left_to_its_first_pass)
{
    world.puzzles[1].found = 1;
    world.puzzles[1].solved = 1;
    // Nothing has loaded the jigsaw, so there are no pieces to scatter yet. The click changes the
    // screen and leaves loading and shattering to the puzzle screen.
    click_cell(1);
    EXPECT_EQ(app.screen, "puzzle");
    EXPECT_FALSE(hexagon.loaded);
    EXPECT_EQ(hexagon.shatter_active, 0);
}

struct back_case {
    const char* menu_return;
};

std::ostream& operator<<(std::ostream& out, const back_case& c) { return out << c.menu_return; }

class puzzle_book_back : public puzzle_book_test, public ::testing::WithParamInterface<back_case> {};

TEST_P(puzzle_book_back, right_click_goes_to_the_menu_and_the_menu_back_where_it_was_opened)
{
    world.puzzles[1].found = 1;
    app.menu_return = GetParam().menu_return;
    press_at(300, 300, platform::mouse_right);
    // The first right click leaves the book and must keep menu_return. Had the book stored its own
    // name there, the second click would lead back to the book instead of to where the menu was
    // opened.
    run_pass();
    EXPECT_EQ(app.screen, "menu");
    EXPECT_EQ(app.right_click, 0);
    EXPECT_EQ(app.menu_return, GetParam().menu_return);
    press_at(300, 300, platform::mouse_right);
    run_pass();
    EXPECT_EQ(app.screen, GetParam().menu_return);
}

INSTANTIATE_TEST_SUITE_P(ways_in, puzzle_book_back, ::testing::Values(back_case{"scene"}, back_case{"game"}));

TEST_F(puzzle_book_test, the_menu_opened_from_a_puzzle_entered_from_the_book_lights_the_notes)
{
    world.puzzles[1].found = 1;
    click_cell(1);
    ASSERT_EQ(app.screen, "puzzle");
    // The puzzle's first pass may fly its pieces; a click would only cut the flight short.
    for (int pass = 0; pass < 400 && (pass < 2 || hexagon.shatter_active); ++pass)
        run_pass();
    int x = 0, y = 0;
    ASSERT_TRUE(find_corner_icon_pixel(x, y));
    press_at(x, y);
    run_pass();
    ASSERT_EQ(app.screen, "menu");
    // Entering from the book had set this to "puzzle_book"; opening the menu replaces it with the
    // puzzle.
    EXPECT_EQ(app.menu_return, "puzzle");
    // The previous pass handled the click on the puzzle screen. The entry is checked after a pass
    // that starts in the menu.
    run_pass();
    EXPECT_EQ(menu.menu_entries[4].visible, 1) << "the puzzle notes";
}

}  // namespace
