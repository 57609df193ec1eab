/*
 * Checks the menu in two ways: by the state it leaves in app, menu and the audio log, and by the
 * pixels it draws, compared with the lit and unlit strip pictures. The fixture opens the menu with
 * the pointer on the bare backdrop; a test sets the progress in world and the way in through
 * app.menu_return, and then runs a pass or calls menu_screen directly. Progress and way in must be
 * set before that call, since they decide which entries light up and which help is shown.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/main_loop.h"
#include "core/state.h"
#include "core/world_records.h"
#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "platform/input/events.h"
#include "platform/pictures/image.h"
#include "platform/pictures/pixmap.h"
#include "platform/system/system.h"
#include "presentation/page_screens.h"
#include "screens/menu.h"
#include "support/places.h"
#include "world/player_view.h"

namespace {

// The strip, centred in the right half, and its entries from the top.
constexpr int strip_x = menu_entry_area(menu_intro).x1, strip_y = menu_entry_area(menu_intro).y1;
// The pitch runs from one entry's top to the next one's, so it takes in the gap between them,
// while the height covers the entry alone.
constexpr int entry_h = menu_entry_height, entry_pitch = menu_entry_pitch;

// Takes entry numbers that count from 1, the same numbers that index menu.menu_entries and fill
// the lists of lit entries below.
int entry_top(int i) { return menu_entry_area(static_cast<menu_entry_id>(i)).y1; }

class menu_test : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        load_content();
        app.background_image = platform::load_image(app.data_dir + "images/title/bgd.png", 0);
        give_player_icon("Quarm");
        app.screen = "menu";
        point_at(300, 100);  // on the backdrop, off every entry and help area
    }
    // A point of entry i where its lit and unlit looks differ plainly.
    bool find_lit_spot(int i, int& x, int& y)
    {
        const platform::Pixmap lit = platform::load_pixmap(app.data_dir + "images/menu/buttons.png");
        const platform::Pixmap off = platform::load_pixmap(app.data_dir + "images/menu/buttons_off.png");
        const int w = platform::pixmap_width(off);
        // The five-pixel margin keeps the search off the entry's edges.
        for (int dy = 5; dy < entry_h - 5; ++dy)
            for (int dx = 5; dx < w - 5; ++dx) {
                // Both pictures hold the whole strip, so entry i begins (i - 1) pitches down:
                // entry 1 at row 0, entry 3 at two pitches.
                const int sy = entry_pitch * (i - 1) + dy;
                const unsigned l = platform::pixmap_pixel(lit, dx, sy), o = platform::pixmap_pixel(off, dx, sy);
                // A pixel that is not fully opaque in both pictures would mix with the backdrop on
                // screen and match neither look, so it is passed over, as is a pure black one in
                // the lit picture.
                if ((l >> 24) != 255 || (o >> 24) != 255 || (l & 0xFFFFFF) == 0)
                    continue;
                int diff = 0;
                for (int shift : {0, 8, 16})
                    diff += std::abs(static_cast<int>((l >> shift) & 255) - static_cast<int>((o >> shift) & 255));
                // The difference is summed over three channels. As the two looks lie more than 90
                // apart here, a screen pixel within 10 of one is more than 80 from the other, so
                // looks_lit cannot confuse them.
                if (diff > 90) {
                    x = strip_x + dx;
                    y = strip_y + sy;
                    return true;
                }
            }
        return false;
    }
    // Judges by the screen and not by the visible flag, so the menu must have been drawn before
    // the call. The strip's corner is subtracted to turn the spot back into picture coordinates.
    bool looks_lit(int i)
    {
        int x = 0, y = 0;
        EXPECT_TRUE(find_lit_spot(i, x, y)) << "entry " << i;
        const rgb lit = content_pixel("images/menu/buttons.png", x - strip_x, y - strip_y).c;
        const rgb off = content_pixel("images/menu/buttons_off.png", x - strip_x, y - strip_y).c;
        const rgb got = screen_pixel(x, y);
        auto dist = [](rgb a, rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
        EXPECT_TRUE(dist(got, lit) < 10 || dist(got, off) < 10) << "entry " << i << " is neither lit nor unlit";
        return dist(got, lit) < dist(got, off);
    }
    // Presses halfway down the entry and near the middle of its 311-pixel width, then runs the one
    // pass that acts on the press.
    void click_entry(int i)
    {
        press_at(strip_x + 150, entry_top(i) + entry_h / 2);
        run_pass();
    }
};

TEST_F(menu_test, the_entries_are_cut_from_the_lit_strip_at_their_places)
{
    run_pass();
    for (int i = 1; i <= 9; ++i) {
        const img_type& e = menu.menu_entries[i];
        EXPECT_EQ(e.x, strip_x);
        EXPECT_EQ(e.y, entry_top(i));
        // The cut is as high as the entry and not as the pitch, so the gap below it is left out.
        EXPECT_EQ(platform::image_width(e.img), 311);
        EXPECT_EQ(platform::image_height(e.img), entry_h);
    }
    EXPECT_TRUE(menu.wizard_image);
    EXPECT_TRUE(menu.menu_glow_image);
}

struct lit_case {
    const char* what;
    const char* menu_return;
    int puzzle_found, puzzle_solved, game_state;
    // Numbers of the entries expected to be lit; an entry missing from the list must be unlit.
    std::vector<int> lit;
};

std::ostream& operator<<(std::ostream& out, const lit_case& c) { return out << c.what; }

class menu_entries_light : public menu_test, public ::testing::WithParamInterface<lit_case> {};

TEST_P(menu_entries_light, as_progress_and_the_way_in_allow)
{
    const lit_case& c = GetParam();
    app.menu_return = c.menu_return;
    world.puzzles[1].found = c.puzzle_found;
    world.puzzles[1].solved = c.puzzle_solved;
    world.games[1].state = c.game_state;
    run_pass();
    for (int i = 1; i <= 9; ++i) {
        // The flag and the picture are checked separately, so an entry that is marked visible but
        // drawn dark, or the other way round, fails.
        const bool want = std::find(c.lit.begin(), c.lit.end(), i) != c.lit.end();
        EXPECT_EQ(menu.menu_entries[i].visible, want ? 1 : 0) << c.what << ", entry " << i;
        EXPECT_EQ(looks_lit(i), want) << c.what << ", entry " << i;
    }
}

// Entries 1, 2 and 9 are lit in every case. Entry 3 needs a found puzzle, and 5 a game that is
// found or revealed by its solved puzzle. Entry 4 needs the way in from the puzzle or its notes,
// and 6 and 7 the way in from the game or one of its help pages. The last row shows that the name
// of the way in has to match in full.
INSTANTIATE_TEST_SUITE_P(
    menu, menu_entries_light,
    ::testing::Values(lit_case{"a new player from the scene", "scene", 0, 0, 0, {1, 2, 9}},
                      lit_case{"a found puzzle opens its book", "scene", 1, 0, 0, {1, 2, 3, 9}},
                      lit_case{"from the puzzle", "puzzle", 1, 0, 0, {1, 2, 3, 4, 9}},
                      lit_case{"from the puzzle notes", "puzzle_notes", 1, 0, 0, {1, 2, 3, 4, 9}},
                      lit_case{"a solved puzzle lists its game as a clue", "scene", 1, 1, 0, {1, 2, 3, 5, 9}},
                      lit_case{"from the game", "game", 1, 1, 1, {1, 2, 3, 5, 6, 7, 9}},
                      lit_case{"from how to play", "how_to_play", 0, 0, 1, {1, 2, 5, 6, 7, 9}},
                      lit_case{"from how to win", "how_to_win", 0, 0, 2, {1, 2, 5, 6, 7, 9}},
                      lit_case{"everything done, from the intro", "intro", 1, 1, 3, {1, 2, 3, 5, 9}},
                      lit_case{"a name only starting like a help page", "how_t", 0, 0, 0, {1, 2, 9}}));

TEST_F(menu_test, clicks_where_no_lit_entry_is_beep_and_change_nothing)
{
    // Progress is complete and the way in is the game, so the credits cannot be dark merely
    // because something has yet to be found.
    world.games[1].state = 3;
    world.puzzles[1].found = 1;
    world.puzzles[1].solved = 1;
    app.menu_return = "game";
    app.game_name = "mancala";
    struct spot {
        const char* what;
        int x, y;
    };
    const spot spots[] = {{"the credits, never lit", strip_x + 150, entry_top(8) + 20},
                          {"the backdrop", 300, 600},
                          {"between two entries", strip_x + 150, entry_top(2) + entry_h + 10}};
    // The audio log is not cleared between the spots, so the expected count climbs with each
    // press: 1, 2, 3.
    int beeps = 0;
    for (const spot& s : spots) {
        press_at(s.x, s.y);
        run_pass();
        EXPECT_EQ(audio_calls("play", "sound/beep.wav"), ++beeps) << s.what;
        EXPECT_EQ(app.screen, "menu") << s.what;
    }
}

TEST_F(menu_test, an_unlit_book_entry_beeps)
{
    // With no puzzle or game found, both books are unlit; the count of beeps runs on from the
    // first press to the second.
    click_entry(3);
    EXPECT_EQ(audio_calls("play", "sound/beep.wav"), 1);
    click_entry(5);
    EXPECT_EQ(audio_calls("play", "sound/beep.wav"), 2);
    EXPECT_EQ(app.screen, "menu");
}

struct entry_case {
    const char* what;
    int entry;
    const char* menu_return;
    const char* game_name;
    const char* puzzle_name;
    // The screen expected after the press; "menu" means that the entry leads nowhere.
    const char* screen;
};

std::ostream& operator<<(std::ostream& out, const entry_case& c) { return out << c.what; }

class menu_entries_lead : public menu_test, public ::testing::WithParamInterface<entry_case> {};

TEST_P(menu_entries_lead, to_their_screens)
{
    const entry_case& c = GetParam();
    // A found puzzle and a found game light both books; the entries for notes and help depend on
    // the case's way in.
    world.puzzles[1].found = 1;
    world.games[1].state = 1;
    app.menu_return = c.menu_return;
    app.game_name = c.game_name;
    app.puzzle_name = c.puzzle_name;
    click_entry(c.entry);
    EXPECT_EQ(app.screen, c.screen) << c.what;
    // Holds for the silent cases too: their entry is lit by the way in, but the puzzle or game
    // name is empty, so the press neither beeps nor changes the screen. An unlit entry would beep.
    EXPECT_EQ(audio_calls("play", "sound/beep.wav"), 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(menu, menu_entries_lead,
                         ::testing::Values(entry_case{"options", 2, "scene", "", "", "options"},
                                           entry_case{"the Puzzle Book", 3, "scene", "", "", "puzzle_book"},
                                           entry_case{"the puzzle notes", 4, "puzzle", "", "hexagon2", "puzzle_notes"},
                                           entry_case{"the notes without a puzzle are silent", 4, "puzzle", "", "",
                                                      "menu"},
                                           entry_case{"the Game Book", 5, "scene", "", "", "game_book"},
                                           entry_case{"how to play", 6, "game", "mancala", "", "how_to_play"},
                                           entry_case{"how to win", 7, "how_to_play", "mancala", "", "how_to_win"},
                                           entry_case{"help without a game is silent", 6, "game", "", "", "menu"}));

TEST_F(menu_test, the_intro_always_starts_again_at_its_first_page)
{
    // Left on page 3, as if the player had gone away halfway, so that a page of 1 afterwards shows
    // the entry rewound it.
    intro.intro_page = 3;
    click_entry(1);
    EXPECT_EQ(app.screen, "intro");
    EXPECT_EQ(intro.intro_page, 1);
}

struct back_case {
    const char* menu_return;
    const char* screen;
};

std::ostream& operator<<(std::ostream& out, const back_case& c)
{
    return out << "opened from \"" << c.menu_return << "\"";
}

class menu_right_click : public menu_test, public ::testing::WithParamInterface<back_case> {};

TEST_P(menu_right_click, goes_back_where_the_menu_was_opened)
{
    const back_case& c = GetParam();
    app.menu_return = c.menu_return;
    // The flag is set by hand and the menu called without the main loop, so the 0 checked below
    // shows that the menu itself uses up the click.
    app.right_click = 1;
    menu_screen();
    EXPECT_EQ(app.screen, c.screen) << c.menu_return;
    EXPECT_EQ(app.right_click, 0);
}

// The scene, the game and the puzzle are returned to by name; the intro, an empty name and an
// unknown one all fall back to the scene.
INSTANTIATE_TEST_SUITE_P(menu, menu_right_click,
                         ::testing::Values(back_case{"scene", "scene"}, back_case{"game", "game"},
                                           back_case{"puzzle", "puzzle"}, back_case{"intro", "scene"},
                                           back_case{"", "scene"}, back_case{"bogus", "scene"}));

TEST_F(menu_test, quit_asks_first_and_staying_returns_to_the_menu)
{
    app.status_message = "hello";
    press_at(strip_x + 150, entry_top(9) + 20);
    // The answer is queued before the pass runs, because the question is asked and answered within
    // that single pass.
    platform::sim_move_pointer(middle(quit_stay_area).x, middle(quit_stay_area).y);
    platform::sim_push_event({platform::event_kind::mouse_down, 0, platform::mouse_left});
    run_pass();
    EXPECT_EQ(app.screen, "menu");
    EXPECT_EQ(app.status_message, "");
    // Staying must not save: options.txt appears only once the player really leaves, as checked
    // further down.
    EXPECT_FALSE(std::filesystem::exists(save_path("options.txt")));

    press_at(strip_x + 150, entry_top(9) + 20);
    platform::sim_move_pointer(middle(quit_leave_area).x, middle(quit_leave_area).y);
    platform::sim_push_event({platform::event_kind::mouse_down, 0, platform::mouse_left});
    // In the test, leaving surfaces as an exception, so the test can go on and look at the files
    // written before the exit.
    EXPECT_THROW(run_pass(), platform::program_exit);
    EXPECT_TRUE(std::filesystem::exists(save_path("options.txt")));
    EXPECT_TRUE(std::filesystem::exists(save_path("Quarm.txt")));
}

// Text bands in the help column: rows that differ from the frame without help, split where at
// least half a line of blank rows lies between them (the gap a text block puts between sentences).
int sentences_shown(const std::vector<unsigned>& plain, const std::vector<unsigned>& help, int w, int h, int half_line)
{
    // Starts as though a full gap had already gone by, so the first inked row opens a band even
    // when it is row 0.
    int bands = 0, blank = half_line;
    for (int y = 0; y < h; ++y) {
        bool ink = false;
        for (int x = 0; x < w && !ink; ++x) {
            const unsigned a = plain[y * w + x], b = help[y * w + x];
            int diff = 0;
            for (int shift : {0, 8, 16})
                diff += std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255));
            // Small differences in colour do not count as ink; one pixel above the limit is enough
            // for the row, and ends its scan.
            ink = diff > 60;
        }
        if (ink) {
            // With a half line of 10, ink after 4 blank rows continues the band, while ink after
            // 12 opens a new one. Lines wrapped within a sentence therefore count once.
            if (blank >= half_line)
                ++bands;
            blank = 0;
        } else {
            ++blank;
        }
    }
    return bands;
}

struct help_case {
    const char* what;
    int hover_x, hover_y;
    int puzzle_found, puzzle_solved, game_state;
    // Expected number of bands, where 0 means that no help appears.
    int sentences;
};

std::ostream& operator<<(std::ostream& out, const help_case& c) { return out << c.what; }

class menu_help : public menu_test, public ::testing::WithParamInterface<help_case> {};

TEST_P(menu_help, grows_with_progress)
{
    const help_case& c = GetParam();
    world.puzzles[1].found = c.puzzle_found;
    world.puzzles[1].solved = c.puzzle_solved;
    world.games[1].state = c.game_state;
    // The help column: x from 40 to 579 and y from 340 to 759. Both frames are read from this same
    // area, so their pixels pair up by index.
    constexpr int x = 40, y = 340, w = 540, h = 420;
    // This frame comes first, while the pointer still rests where the fixture put it, off the help
    // areas; it is the one to compare against.
    menu_screen();
    const std::vector<unsigned> plain = platform::read_back_buffer(x, y, w, h);
    point_at(c.hover_x, c.hover_y);
    menu_screen();
    const std::vector<unsigned> help = platform::read_back_buffer(x, y, w, h);
    // The text height depends on the font in use, so the font has to be set before measuring.
    platform::set_font(app.font_arial20);
    const int half_line = platform::text_height("M") / 2;
    EXPECT_EQ(sentences_shown(plain, help, w, h, half_line), c.sentences) << c.what;
}

constexpr int game_help_x = 700, game_help_y = 380;
constexpr int puzzle_help_x = 700, puzzle_help_y = 220;

// The Game Book's help has 3 sentences for a clue, 5 for a game found or won and 6 for a mastered
// one. The last two rows pin the area's right edge: with the same progress, x 923 still shows all
// 6 sentences and 924 shows none.
INSTANTIATE_TEST_SUITE_P(menu, menu_help,
                         ::testing::Values(help_case{"no game listed: no help", game_help_x, game_help_y, 1, 0, 0, 0},
                                           help_case{"a clue only", game_help_x, game_help_y, 1, 1, 0, 3},
                                           help_case{"a game found", game_help_x, game_help_y, 1, 1, 1, 5},
                                           help_case{"a game won", game_help_x, game_help_y, 1, 1, 2, 5},
                                           help_case{"a game mastered", game_help_x, game_help_y, 1, 1, 3, 6},
                                           help_case{"no puzzle found: no help", puzzle_help_x, puzzle_help_y, 0, 0, 1,
                                                     0},
                                           help_case{"the Puzzle Book", puzzle_help_x, puzzle_help_y, 1, 0, 0, 3},
                                           help_case{"the help areas' edges count", 923, 411, 1, 1, 3, 6},
                                           help_case{"just beside the area", 924, 411, 1, 1, 3, 0}));

TEST_F(menu_test, the_backdrop_shows_the_player_and_leaves_the_drawing_state_as_it_was)
{
    menu_screen();
    // Blend mode, alpha and an image's handle outlast the call that sets them, so a value left
    // over from drawing the player would carry into whatever is drawn next.
    EXPECT_EQ(platform::get_blend(), platform::blend_mask);
    EXPECT_EQ(platform::get_alpha(), 1.0f);
    EXPECT_EQ(platform::image_handle_x(app.player_icon.img), 0);
    EXPECT_EQ(platform::image_handle_y(app.player_icon.img), 0);
    EXPECT_EQ(app.status_message, "");
}

}  // namespace
