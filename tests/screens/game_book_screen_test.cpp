/*
 * Drives the game book through whole passes and judges it by the pixels it leaves and by the
 * screen and names it sets in app. A test sets the progress of the first game and its puzzle, then
 * either rests the pointer and looks, or presses in a cell and runs a pass. Parameter tables cover
 * which pictures a cell reveals and what a click does at each place. The remaining tests follow
 * the demo notice, the start of a game, the reward and the way through the menu.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/main_loop.h"
#include "core/state.h"
#include "core/world_records.h"
#include "layout/books.h"
#include "platform/display/display.h"
#include "platform/drawing/font.h"
#include "platform/input/events.h"
#include "screens/game_book.h"
#include "screens/game_book_view.h"

namespace {

constexpr const char* game_picture = "images/game_book/mancala.png";
constexpr const char* clue_picture = "images/game_book/clues/mancala.png";
constexpr const char* frame_picture = "images/game_book/frame.png";
// The same (255, 255, 192) serves for the caption and for the label on a clue.
constexpr unsigned caption_colour = 0xFFFFC0u;

class game_book_test : public book_view {
protected:
    // open_book loads the content and selects the book but runs no pass, so a test can still set
    // its progress before the first frame is drawn.
    void SetUp() override
    {
        game_test::SetUp();
        open_book("game_book");
    }
    // Keeps the records consistent with each other: state 3 gets 4 wins, state 2 gets 1 and lower
    // states none, while the puzzle counts as found exactly when it is solved.
    void set_progress(int state, int solved)
    {
        world.games[1].state = state;
        world.games[1].wins = state == 3 ? 4 : state == 2 ? 1 : 0;
        world.puzzles[1].found = solved;
        world.puzzles[1].solved = solved;
    }
    // Where the pointer rests after a pass, away from everything it could hover.
    void look()
    {
        point_at(600, 700);
        run_pass();
    }
};

TEST_F(game_book_test, an_empty_book_shows_only_numbers_outlines_and_the_caption)
{
    set_progress(0, 0);
    look();
    for (int n = 1; n <= book_cells; ++n)
        expect_only_number_and_outline(n);
    platform::set_font(app.font_tahoma72);
    // Measured in the caption's font, since caption_y is the middle of the text and half this
    // height lies above it.
    const int h = platform::text_height("G");
    EXPECT_GT(pixels_like(0, caption_y - h / 2, 1024, h, caption_colour), 3000) << "the caption";
}

// One stage of progress and which of the three pictures cell 1 must then show.
struct cell_case {
    const char* what;
    int state, solved;
    bool clue, game, frame;
};

std::ostream& operator<<(std::ostream& out, const cell_case& c) { return out << c.what; }

class game_book_cell : public game_book_test, public ::testing::WithParamInterface<cell_case> {};

TEST_P(game_book_cell, shows_what_the_progress_has_revealed)
{
    const cell_case& c = GetParam();
    set_progress(c.state, c.solved);
    look();
    const book_cell_type cell = book_cell(1);
    const double clue = picture_shown(clue_picture, cell.x, cell.y);
    // The game picture is inset by (23, 21), whereas the clue and the frame start at the cell's
    // own corner.
    const double game = picture_shown(game_picture, cell.x + 23, cell.y + 21);
    const double frame = picture_shown(frame_picture, cell.x, cell.y);
    EXPECT_EQ(clue > 0.85, c.clue) << c.what << ": clue " << clue;
    // A share between 0.3 and 0.85 fails whatever the case expects, so a partly covered or blended
    // clue cannot pass as either shown or hidden.
    EXPECT_TRUE(clue > 0.85 || clue < 0.3) << c.what << ": clue half shown " << clue;
    // The bar is lower than for the other two pictures: 0.6 of the sampled pixels is enough here,
    // against 0.85 for the clue and 0.95 for the frame.
    EXPECT_EQ(game > 0.6, c.game) << c.what << ": game picture " << game;
    EXPECT_EQ(frame > 0.95, c.frame) << c.what << ": frame " << frame;

    // The label sits on the clue at (43, 95) of the cell.
    const int label_text = pixels_like(cell.x + 15, cell.y + 80, 60, 30, caption_colour);
    EXPECT_EQ(label_text > 20, c.clue) << c.what << ": the clue label";
    platform::set_font(app.font_tahoma72);
    const int h = platform::text_height("G");
    EXPECT_GT(pixels_like(0, caption_y - h / 2, 1024, h, caption_colour), 3000) << c.what << ": the caption, always";
    // A mastered game's demo notice crosses the cells below; the cells past the games stay empty.
    if (c.state != 3)
        for (int n = game_count() + 1; n <= book_cells; n += 5)
            expect_only_number_and_outline(n);
}

// The clue needs a solved puzzle and state 0; from state 1 on the game picture takes its place,
// even when the puzzle is unsolved. The frame joins it only at state 3.
INSTANTIATE_TEST_SUITE_P(progress, game_book_cell,
                         ::testing::Values(cell_case{"not found, its puzzle unsolved", 0, 0, false, false, false},
                                           cell_case{"not found, its puzzle solved", 0, 1, true, false, false},
                                           cell_case{"entered", 1, 1, false, true, false},
                                           cell_case{"entered without its puzzle", 1, 0, false, true, false},
                                           cell_case{"won", 2, 1, false, true, false},
                                           cell_case{"mastered", 3, 1, false, true, true}));

TEST_F(game_book_test, a_mastered_first_game_draws_demo_page_2_over_the_book_on_every_pass)
{
    // Below cell 1 nothing changes between won and mastered but the notice.
    set_progress(2, 1);
    look();
    // Rows 194 to 573 over the full width. All three reads must use the same rectangle, because
    // rows_differ compares the pixels index by index.
    const std::vector<unsigned> won = platform::read_back_buffer(0, 194, 1024, 380);
    set_progress(3, 1);
    look();
    const std::vector<unsigned> first = platform::read_back_buffer(0, 194, 1024, 380);
    look();
    const std::vector<unsigned> second = platform::read_back_buffer(0, 194, 1024, 380);
    EXPECT_GT(rows_differ(won, first), 3000) << "the demo notice";
    // The two mastered frames must match within the tolerance of rows_differ: a notice drawn on
    // one pass only would differ here, and one blended over itself would too if it grew plainly
    // stronger.
    EXPECT_EQ(rows_differ(first, second), 0) << "drawn again on the next pass";
}

// A click in cell 1 at one stage of progress, and the four values app must hold after the pass.
struct click_case {
    const char* what;
    int state, solved;
    int x, y;  // relative to cell 1
    const char* screen;
    const char* game_name;
    const char* reward_return;
    const char* menu_return;
};

std::ostream& operator<<(std::ostream& out, const click_case& c) { return out << c.what; }

class game_book_click_on : public game_book_test, public ::testing::WithParamInterface<click_case> {};

TEST_P(game_book_click_on, acts_by_the_place_and_the_progress)
{
    const click_case& c = GetParam();
    set_progress(c.state, c.solved);
    // A known value to start from: it must survive a click that starts no game and become
    // "game_book" when one starts, so that the menu leads back to the book.
    app.menu_return = "scene";
    const book_cell_type cell = book_cell(1);
    press_at(cell.x + c.x, cell.y + c.y);
    run_pass();
    EXPECT_EQ(app.screen, c.screen) << c.what;
    EXPECT_EQ(app.game_name, c.game_name) << c.what;
    EXPECT_EQ(app.reward_return, c.reward_return) << c.what;
    EXPECT_EQ(app.menu_return, c.menu_return) << c.what;
    // Checked for clicks that hit nothing as well, so the book must use up the press wherever it
    // falls.
    EXPECT_EQ(app.left_click, 0) << c.what << ": the book took the click";
}

// The rows come in pairs around each border. The picture's right and bottom edges still belong to
// it, so game_picture_right starts the game and one pixel further counts as the frame. The outline
// is inclusive too: book_cell_width still hits the cell, book_cell_width + 1 does not. A frame
// click sets game_name and reward_return even at state 0, but stays in the book in the cases
// listed here.
INSTANTIATE_TEST_SUITE_P(
    places, game_book_click_on,
    ::testing::Values(
        click_case{"the frame of a game not revealed", 0, 0, 5, 5, "game_book", "mancala", "game_book", "scene"},
        click_case{"the picture area of a game not revealed", 0, 0, 120, 90, "game_book", "", "", "scene"},
        click_case{"a clue", 0, 1, 120, 90, "game_book", "", "", "scene"},
        click_case{"a found game's picture", 1, 1, 120, 90, "game", "mancala", "", "game_book"},
        click_case{"the picture's far corner", 1, 1, game_picture_right, game_picture_bottom, "game", "mancala", "",
                   "game_book"},
        click_case{"the picture's near corner", 2, 1, game_picture_dx, game_picture_dy, "game", "mancala", "",
                   "game_book"},
        click_case{"just right of the picture", 1, 1, game_picture_right + 1, game_picture_bottom, "game_book",
                   "mancala", "game_book", "scene"},
        click_case{"a found game's frame", 2, 1, 240, 100, "game_book", "mancala", "game_book", "scene"},
        click_case{"the outline's far corner", 2, 1, book_cell_width, book_cell_height, "game_book", "mancala",
                   "game_book", "scene"},
        click_case{"past the outline", 2, 1, book_cell_width + 1, book_cell_height, "game_book", "", "", "scene"},
        click_case{"a mastered game's picture", 3, 1, 120, 90, "game", "mancala", "", "game_book"},
        click_case{"an empty cell", 3, 1, book_cell_pitch_x + 120, 90, "game_book", "", "", "scene"}));

TEST_F(game_book_test, starting_a_game_shows_please_wait_at_once)
{
    set_progress(1, 1);
    const book_cell_type cell = book_cell(1);
    press_at(cell.x + 120, cell.y + 90);
    // Taken after the press and before the pass, so the difference counts only the frames
    // presented by that one pass.
    const long frames = platform::presented_frames();
    run_pass();
    ASSERT_EQ(app.screen, "game");
    EXPECT_EQ(platform::presented_frames() - frames, 2) << "the message is presented before the pass's own frame";
    platform::set_font(app.font_arial24);
    const int w = platform::text_width("please wait"), h = platform::text_height("please wait");
    // The box reaches 12 pixels beyond the text, which is centred on (512, 384); the sample 4
    // pixels further in lies between the rim and the letters.
    const int bx = 512 - w / 2 - 12, by = 384 - h / 2 - 12;
    // Inside the box's rim the backdrop turns to the box's cyan.
    const rgb under = content_pixel(book_backdrop, bx + 4, by + 4).c;
    const rgb got = screen_pixel(bx + 4, by + 4);
    // The limit follows the backdrop: green of 40 underneath asks for more than 150, green of 120
    // for more than 180. A bright backdrop alone therefore cannot pass for the box.
    EXPECT_GT(got.g, std::max(150, under.g + 60)) << "the status box over the book";
    EXPECT_GT(got.b, std::max(150, under.b + 60)) << "the status box over the book";
}

TEST_F(game_book_test, the_gold_frame_replays_the_reward_and_its_right_click_comes_back)
{
    set_progress(3, 1);
    app.menu_return = "scene";
    const book_cell_type cell = book_cell(1);
    // Five pixels in from the left edge is on the frame, as the game picture only starts at 23. At
    // state 3 this click leads to the reward, not just to the names being set.
    press_at(cell.x + 5, cell.y + 100);
    run_pass();
    EXPECT_EQ(app.reward_return, "game_book");
    EXPECT_EQ(app.game_name, "mancala");
    EXPECT_EQ(app.screen, "mancala_magic") << "the reward starts";
    // The reward must keep running without input; only the right click below ends it.
    for (int pass = 0; pass < 20; ++pass)
        run_pass();
    EXPECT_EQ(app.screen, "mancala_magic");
    press_at(500, 400, platform::mouse_right);
    run_pass();
    EXPECT_EQ(app.screen, "game_book");
    // A second pass shows that the right click was used up by the reward. If it were still
    // pending, the book would take it and open the menu.
    run_pass();
    EXPECT_EQ(app.screen, "game_book");
    EXPECT_EQ(app.menu_return, "scene");
}

TEST_F(game_book_test, a_right_click_goes_to_the_menu_which_goes_back_where_it_was_opened)
{
    set_progress(1, 1);
    // Set to something other than the book, which shows that the book leaves it alone on a right
    // click and that the menu goes where it points.
    app.menu_return = "game";
    press_at(300, 300, platform::mouse_right);
    run_pass();
    EXPECT_EQ(app.screen, "menu");
    // The click must be gone by now, or the menu could take the same press on its next pass and
    // close at once.
    EXPECT_EQ(app.right_click, 0);
    press_at(300, 300, platform::mouse_right);
    run_pass();
    EXPECT_EQ(app.screen, "game");
}

}  // namespace
