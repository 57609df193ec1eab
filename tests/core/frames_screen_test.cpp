// Every screen shows, pass by pass, exactly the frames it showed when each was drawn whole: that
// a frame like the last is not drawn again, and a changed one only where it changed, never shows.
// And the window shows, pass by pass, exactly the frame, one to one, scaled twice and scaled to a
// window of any size, though it is shown only where the frame changed.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/main_loop.h"
#include "core/state.h"
#include "core/world_records.h"
#include "games/hexagon/hexagon_state.h"
#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/input/events.h"
#include "platform/pictures/image.h"
#include "platform/system/system.h"
#include "platform/testing/hooks.h"
#include "presentation/flight.h"
#include "presentation/page_screens.h"
#include "screens/title_icons.h"
#include "support/game/game_fixture.h"
#include "support/game/player_icon.h"
#include "support/places.h"
#include "support/window_reference.h"
#include "world/scene_model.h"

namespace {

using platform::event_kind;

// One number stands for a whole frame, so a run can keep a result for every pass without holding
// its 1024 * 768 = 786432 pixels each time. Equal frames give equal hashes, and that is all the
// comparison needs.
size_t frame_hash()
{
    // The view below points into this vector, so it must live until the hash is taken.
    const std::vector<unsigned> px = platform::read_back_buffer(0, 0, 1024, 768);
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(px.data()), px.size() * sizeof(unsigned)));
}

void move(int x, int y) { platform::sim_move_pointer(x, y); }
// The event carries the button but no position, so the pointer has to be moved first.
void click(int x, int y, int button = platform::mouse_left)
{
    move(x, y);
    platform::sim_push_event({event_kind::mouse_down, 0, button});
}

// A screen entered as a player finds it, then passes with the input given before each.
struct screen_case {
    const char* name;
    // Runs once, after the content is loaded and before the first pass.
    std::function<void()> enter;
    // Runs before each pass with its number, counted from 0, so what it does shows in that same
    // pass.
    std::function<void(int pass)> input;
    int passes;
};

// Goes to a scene even for a menu or a book, so each screen has a known scene behind it: 33 unless
// the case names another.
void open(const char* screen, int scene = 33)
{
    go_to_scene(scene);
    app.screen = screen;
    app.show_pointer = 1;
}

// The pointer wanders over the screen, resting now and then.
void wander(int pass)
{
    // Of every five passes the pointer moves in three and rests in two, which gives both changed
    // and unchanged frames. At pass 7 it goes to 100 + 161 = 261 and 80 + 259 = 339. The
    // remainders keep it within 100 to 899 across and 80 to 679 down.
    if (pass % 5 < 3)
        move(100 + pass * 23 % 800, 80 + pass * 37 % 600);
}

// Gives the first game and the first puzzle a history, so that the books and the menu have more to
// show than a new player would see. Records count from 1.
void with_progress()
{
    world.games[1].state = 2;
    world.games[1].wins = 2;
    world.puzzles[1].found = 1;
    world.puzzles[1].solved = 1;
}

// The position in this list is the test parameter. The list is first asked for while the tests are
// being registered, before any game is set up, so a case may touch the game's state only inside
// its functions.
const std::vector<screen_case>& screens()
{
    static const std::vector<screen_case> all = {
        {"title fading", [] { app.screen = "title"; }, [](int) {}, 20},
        {"icons fading in and waiting",
         [] {
             app.screen = "icons";
             title_icons.icon_state = -1;
         },
         [](int pass) {
             // Pass 2 moves the fade on to 0.9 by hand, and the pointer keeps still up to pass 16,
             // so the fade is seen without a moving pointer over it.
             if (pass == 2)
                 title_icons.icon_alpha = 0.9f;
             if (pass > 16)
                 wander(pass);
         },
         30},
        {"scene, its hotspot and the corner icon", [] { open("scene", 6); },
         [](int pass) {
             // The place of the corner icon is asked for at each pass rather than written down, so
             // the case still holds if the icon moves.
             int icon_x = 0, icon_y = 0;
             find_corner_icon_pixel(icon_x, icon_y);
             const point stops[] = {{500, 300}, hotspot_point(0), {icon_x, icon_y}, arrow_point(4), {500, 300}};
             // A new stop at every fourth pass and three passes of rest after it. Pass 8 takes
             // stop 2, the corner icon; pass 20 gives 20 / 4 % 5 = 0 and starts the round again.
             if (pass % 4 == 0)
                 move(stops[pass / 4 % 5].x, stops[pass / 4 % 5].y);
         },
         24},
        {"edge scene with its notice", [] { open("scene", 32); }, wander, 12},
        {"menu with the books' help",
         [] {
             with_progress();
             open("menu");
         },
         [](int pass) {
             const point stops[] = {menu_entry_point(menu_puzzle_book),
                                    menu_entry_point(menu_game_book),
                                    {300, 300},
                                    menu_entry_point(menu_intro)};
             // A new stop at every third pass: the 24 passes go through the four stops twice, so
             // each help text appears and disappears more than once.
             if (pass % 3 == 0)
                 move(stops[pass / 3 % 4].x, stops[pass / 3 % 4].y);
         },
         24},
        {"options", [] { open("options"); }, wander, 12},
        {"intro page", [] { open("intro"); }, wander, 12},
        {"how to play",
         [] {
             app.game_name = "mancala";
             open("how_to_play");
         },
         wander, 12},
        {"puzzle notes, their pictures revealed",
         [] {
             app.puzzle_name = "hexagon2";
             open("puzzle_notes");
         },
         [](int pass) {
             // The click comes in the middle of the run, so there are passes both before and after
             // the pictures are revealed.
             if (pass == 6)
                 click(500, 300);
             else
                 wander(pass);
         },
         14},
        {"game book",
         [] {
             with_progress();
             open("game_book");
         },
         wander, 12},
        {"puzzle book",
         [] {
             with_progress();
             open("puzzle_book");
         },
         wander, 12},
        {"jigsaw bursting, then a piece carried",
         [] {
             app.puzzle_name = "hexagon2";
             open("puzzle");
         },
         [](int pass) {
             if (pass == 12)
                 click(500, 500);  // ends the burst
             if (pass == 14) {
                 // Read at the moment of the click, because the burst has moved the pieces. A
                 // piece's x and y are its upper left corner, so half the picture's size is added
                 // to hit its middle.
                 const piece_type& p = hexagon.pieces[hexagon.draw_order[22]];
                 click(p.x + platform::image_width(p.img) / 2, p.y + platform::image_height(p.img) / 2);
             }
             // The held piece moves 9 pixels right and 5 down at each pass: to 335, 275 at pass 15
             // and 344, 280 at pass 16. Both its old and its new place must be drawn again every
             // time.
             if (pass > 14)
                 move(200 + pass * 9, 200 + pass * 5);
         },
         30},
        {"mancala, a move sown",
         [] {
             app.game_name = "mancala";
             open("game");
         },
         [](int pass) {
             if (pass == 3)
                 click(dish_point(11).x, dish_point(11).y);
             // The pointer moves only at passes 7, 14, 21, 28 and 35, so in between the balls are
             // the only thing given a chance to change the frame.
             if (pass > 3 && pass % 7 == 0)
                 move(dish_point(11).x + pass, 300);
         },
         40},
        {"reward",
         [] {
             app.reward_return = "game_book";
             open("mancala_magic");
         },
         [](int) {}, 40},
        {"icon flight",
         [] {
             // The picture is kept in title_icons as well as handed to the flight, so it stays
             // loaded while the flight is shown.
             title_icons.icon_big_image = platform::load_image(app.data_dir + "images/icons/Quarm.png");
             start_anim("icon", title_icons.icon_big_image, 300, 200, 10, 600, "", 100, 0.4f, 0, nullptr);
         },
         [](int) {}, 20},
        {"status message over a scene", [] { open("scene"); },
         [](int pass) {
             if (pass == 2)
                 platform::sim_push_event({event_kind::key_down, platform::key_x, 0});
             if (pass == 8)
                 click(700, 300, platform::mouse_right);
         },
         12},
    };
    return all;
}

// The parameter is a place in screens() rather than the case itself, which holds functions that
// can't be printed or compared.
class frames_of_every_screen : public game_test, public testing::WithParamInterface<size_t> {
protected:
    // Hashes of the frame after each pass, from a fresh start of the platform (the same seed, so
    // the same game). `whole`: every frame drawn whole, the plain way (no shortcut taken).
    std::vector<size_t> play(const screen_case& c, bool whole)
    {
        // Collects the hashes through the longer play below, so both tests run their passes in
        // exactly the same way.
        std::vector<size_t> hashes;
        play(c, whole, [&hashes] { hashes.push_back(frame_hash()); });
        return hashes;
    }

    // The screen's passes (at most `most`) from a fresh start, `after` called after each; the
    // window opened as `open_window` opens it.
    void play(
        const screen_case& c, bool whole, const std::function<void()>& after,
        const std::function<void()>& open_window = [] {}, int most = 1000)
    {
        // Two plays can only be compared if they start alike, so the game's state is cleared and
        // the platform started again before each, rather than once per test.
        reset_game_state();
        platform::stop_platform();
        platform::start_platform(platform::run_mode::simulation);
        // The window comes before the content and the first pass, so every frame of the run goes
        // to a window of the wanted kind.
        open_window();
        app.data_dir = content_dir();
        // A new, empty folder for each play: saves written by the first must not change what the
        // second shows.
        app.save_dir = make_temp_dir("lhdemo-frames");
        app.sound_option = 0;
        app.music_option = 0;
        load_content();
        give_player_icon("Quarm");
        app.player_icon.img100 = platform::load_image(app.data_dir + "images/icons/s100/Quarm.png");
        platform::centre_image_handle(app.player_icon.img100);
        app.background_image = platform::load_image(app.data_dir + "images/title/bgd.png", 0);
        c.enter();
        // Set only after the screen is entered, so both plays enter it in the same way and differ
        // just in how their passes are drawn.
        platform::set_drawing_shortcuts(!whole);
        for (int pass = 0; pass < std::min(c.passes, most); ++pass) {
            c.input(pass);
            // Asked for before every pass, so that no pass can build on what the one before left
            // on the frame.
            if (whole)
                platform::force_full_redraw();
            run_pass();
            after();
        }
        // The setting belongs to the platform, not to this object, so it is put back for the tests
        // that follow.
        platform::set_drawing_shortcuts(true);
        // With an error code remove_all doesn't throw when something can't be deleted, so a folder
        // left behind doesn't fail the test.
        std::error_code ec;
        std::filesystem::remove_all(app.save_dir, ec);
    }
};

TEST_P(frames_of_every_screen, are_the_frames_drawn_whole_pass_by_pass)
{
    const screen_case& c = screens()[GetParam()];
    const std::vector<size_t> shown = play(c, false);
    const std::vector<size_t> whole = play(c, true);
    // Stops here if the counts differ, as the loop below uses one index for both lists.
    ASSERT_EQ(shown.size(), whole.size());
    for (size_t pass = 0; pass < shown.size(); ++pass)
        EXPECT_EQ(shown[pass], whole[pass]) << c.name << ", pass " << pass;
}

INSTANTIATE_TEST_SUITE_P(screens, frames_of_every_screen, testing::Range<size_t>(0, screens().size()),
                         [](const testing::TestParamInfo<size_t>& p) {
                             // gtest takes only letters, digits and underscores in a test's name,
                             // so "mancala, a move sown" becomes mancala__a_move_sown. Two cases
                             // may not end up with the same name.
                             std::string name = screens()[p.param].name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// The window of each size, as a player gets it.
struct window_case {
    const char* name;
    std::function<void()> open;
};

const window_case windows[] = {
    {"one_to_one", [] { platform::open_display(1024, 768, 0, 60); }},
    {"twice_on_a_large_screen",
     [] {
         // The desktop must be known before the display is opened, as the window's size is worked
         // out from it. 3840 / 1024 is 3.75 and 2160 / 768 about 2.8, so the largest whole
         // multiple that fits both ways is 2, a window of 2048 x 1536.
         platform::set_simulated_desktop({3840, 2160, 32, 60});
         platform::open_display(1024, 768, 0, 60);
     }},
    {"resized_by_the_player",
     [] {
         platform::open_display(1024, 768, 0, 60);
         // Neither a whole multiple nor the frame's shape: 1100 / 1024 is about 1.07 and 900 / 768
         // about 1.17.
         platform::resize_window(1100, 900);
     }},
};

// Takes over play and the fixture from the class above, but the tests of that class are not run
// again for it.
class window_of_every_screen : public frames_of_every_screen {
protected:
    // Enough for every screen's changes to reach the window, few enough for the scaled windows'
    // plain comparison.
    static constexpr int passes_shown = 20;

    void TearDown() override
    {
        // One of the windows is opened on a 3840 x 2160 desktop; left in place, it would change
        // the window size in later tests.
        platform::set_simulated_desktop({1024, 768, 32, 60});
        frames_of_every_screen::TearDown();
    }
};

TEST_P(window_of_every_screen, shows_the_frame_after_each_pass)
{
    const screen_case& c = screens()[GetParam()];
    for (const window_case& w : windows) {
        int pass = 0;
        // Each window gets a whole new play from a fresh start. Shortcuts stay on, since the point
        // is whether showing only the changed parts leaves the window right.
        play(
            c, false,
            [&] {
                // Filled in by read_window. The size is taken from the window and not from the
                // case, so the comparison uses the size it really has.
                int ww = 0, wh = 0;
                const std::vector<unsigned> shown = platform::read_window(ww, wh);
                // This leaves only the function called after the pass: the play itself goes on,
                // and the pass number isn't raised.
                ASSERT_FALSE(shown.empty()) << w.name;
                if (pass == 0 && std::string(w.name) == "twice_on_a_large_screen")
                    EXPECT_EQ(ww, 2048) << "the window opens at the largest whole multiple the screen holds";
                const std::vector<unsigned> frame = platform::read_back_buffer(0, 0, 1024, 768);
                // The expected window is worked out from the frame by window_reference, apart from
                // the platform's own scaling, so a mistake there can't hide itself.
                EXPECT_TRUE(window_reference::shows(std::vector<uint32_t>(frame.begin(), frame.end()), 1024, 768,
                                                    std::vector<uint32_t>(shown.begin(), shown.end()), ww, wh))
                    << c.name << ", " << w.name << " " << ww << "x" << wh << ", pass " << pass;
                // play hands no pass number to this function, so it keeps its own for the
                // messages.
                ++pass;
            },
            w.open, passes_shown);
    }
}

INSTANTIATE_TEST_SUITE_P(screens, window_of_every_screen, testing::Range<size_t>(0, screens().size()),
                         [](const testing::TestParamInfo<size_t>& p) {
                             std::string name = screens()[p.param].name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// Starts on a game book that has been drawn and then left alone, so that any frame shown
// afterwards has a cause the test itself gave.
class still_screen : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        load_content();
        give_player_icon("Quarm");
        app.background_image = platform::load_image(app.data_dir + "images/title/bgd.png", 0);
        app.sound_option = 0;
        app.music_option = 0;
        open("game_book");
        with_progress();
        // The first passes draw the new screen and would be counted as changes; three of them let
        // it settle.
        for (int i = 0; i < 3; ++i)
            run_pass();
    }

    // The platform's counter runs on from the start, so only the difference over these passes is
    // used.
    long shown_over(int passes)
    {
        const long before = platform::shown_frames();
        for (int i = 0; i < passes; ++i)
            run_pass();
        return platform::shown_frames() - before;
    }
};

TEST_F(still_screen, shows_no_frame_while_nothing_changes_and_one_for_each_change)
{
    EXPECT_EQ(shown_over(20), 0);
    // Two counters are told apart here: presented_frames goes up with every pass, shown_frames
    // only when something reaches the window.
    const long presented = platform::presented_frames();
    run_pass();
    EXPECT_EQ(platform::presented_frames(), presented + 1) << "every pass still counts its frame";

    move(400, 300);
    EXPECT_EQ(shown_over(1), 1) << "the pointer moved";
    EXPECT_EQ(shown_over(5), 0);

    // Taken in the wait after a pass: the next pass shows its frame.
    platform::sim_expose_window();
    // Two passes, because the first only takes in the event after its own drawing, and the second
    // then shows the frame. The sum must still be 1, not one for each pass.
    EXPECT_EQ(shown_over(2), 1) << "the window was exposed";
    EXPECT_EQ(shown_over(5), 0);

    // The window takes its new size as it reopens, and says so too.
    platform::sim_push_event({event_kind::key_down, platform::key_w, 0});
    // At least one and not exactly one: the reopening and the new size may each call for a frame.
    EXPECT_GE(shown_over(3), 1) << "W reopened the display";
    EXPECT_EQ(shown_over(5), 0);
}

TEST_F(still_screen, a_shot_after_passes_left_undrawn_is_the_frame_drawn_whole)
{
    // Makes sure the passes before the shot really were left undrawn; otherwise the test would say
    // nothing about such frames.
    EXPECT_EQ(shown_over(5), 0);
    const std::string file = save_path("shot.png");
    ASSERT_TRUE(platform::save_screenshot(file));
    // The frame to compare with is drawn after the shot, with nothing skipped. Nothing has changed
    // in between, so the two must match pixel for pixel.
    platform::set_drawing_shortcuts(false);
    platform::force_full_redraw();
    run_pass();
    platform::set_drawing_shortcuts(true);
    const std::vector<unsigned> whole = platform::read_back_buffer(0, 0, 1024, 768);
    const platform::Image shot = platform::load_image(file, 0);
    ASSERT_TRUE(shot);
    // The saved picture is drawn over the whole frame and read back in the same way as the other,
    // so both are compared in the same pixel form. The full redraw keeps the platform from leaving
    // out any part of it as unchanged.
    platform::force_full_redraw();
    platform::draw_image(shot, 0, 0);
    platform::present();
    EXPECT_TRUE(platform::read_back_buffer(0, 0, 1024, 768) == whole);
}

}  // namespace
