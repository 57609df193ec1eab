/*
 * Drives the main loop with simulated input and checks the state, save files and pixels that
 * result. Tests queue events through the platform's sim calls, an ordinary pass takes one of them,
 * and the outcome is read from the shared app record, the back buffer or the save folder. The
 * main_loop fixture puts in screens that draw nothing, so what changes in a pass comes from the
 * loop itself. Paths that end the program arrive as platform::program_exit, which the tests catch
 * before they look at the status and the files written.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "core/game_parts.h"
#include "core/helpers.h"
#include "core/main_loop.h"
#include "core/quit.h"
#include "core/startup.h"
#include "core/state.h"
#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "platform/input/events.h"
#include "platform/pictures/image.h"
#include "platform/system/system.h"
#include "screens/game_parts.h"
#include "support/game/game_fixture.h"
#include "support/game/third_row.h"
#include "support/places.h"

namespace {

using platform::event;
using platform::event_kind;

struct argb {
    int r, g, b;
};

// Reads a single back buffer pixel and unpacks it: red sits in bits 16 to 23, green in 8 to 15,
// blue in the lowest eight. 0x0A141E comes out as {10, 20, 30}; anything above bit 23 is masked
// away.
argb pixel(int x, int y)
{
    const unsigned p = platform::read_back_buffer(x, y, 1, 1).at(0);
    return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
}

// Allows each channel to be off by 2, since half-alpha blending rounds and the expected values are
// whole numbers.
void expect_near(argb got, argb want, const char* what)
{
    EXPECT_NEAR(got.r, want.r, 2) << what;
    EXPECT_NEAR(got.g, want.g, 2) << what;
    EXPECT_NEAR(got.b, want.b, 2) << what;
}

// Queues two events, the pointer's move and then the press, so a caller needs two passes before
// the press has been handled. The move goes first so that the press lands at the new place.
void push_click(int x, int y, int button = platform::mouse_left)
{
    platform::sim_move_pointer(x, y);
    platform::sim_push_event({event_kind::mouse_down, 0, button});
}

void push_key(int key, event_kind kind = event_kind::key_down) { platform::sim_push_event({kind, key, 0}); }

// Runs passes until the queued input is used up.
void run_passes(int n)
{
    for (int i = 0; i < n; ++i)
        run_pass();
}

void nothing() {}

// The game's parts with every screen drawing nothing, so that a pass is the loop's own work.
const game_parts_type& blank_screens()
{
    // Takes its names from screen_rows, so a row added there gets an empty screen too. Both
    // statics live as long as the program, which keeps the returned reference good after the
    // calling test ends.
    static const std::array<screen_run_type, screen_rows.size()> runs = [] {
        std::array<screen_run_type, screen_rows.size()> r{};
        for (size_t i = 0; i < r.size(); ++i)
            r[i] = {screen_rows[i].name, nothing};
        return r;
    }();
    static game_parts_type parts = test_parts();
    parts.screen_runs = runs;
    return parts;
}

class main_loop : public game_test {
protected:
    // The blank parts go in before load_content, so loading already works with them. The screen is
    // set last and gives each test the scene as its start; tests about other screens overwrite it.
    void SetUp() override
    {
        game_test::SetUp();
        set_game_parts(blank_screens());
        load_content();
        app.screen = screen::scene;
    }
};

// The first fields are the setup, with show_pointer and ctrl taking effect before the press. The
// last three are the values app.left_click, app.right_click and app.show_pointer must have right
// after the pass that handles the press.
struct click_case {
    const char* what;
    const char* screen;
    int show_pointer;
    bool ctrl;
    int button;
    int left, right, pointer_after;
};

std::ostream& operator<<(std::ostream& out, const click_case& c) { return out << c.what; }

class click_flags : public main_loop, public ::testing::WithParamInterface<click_case> {};

TEST_P(click_flags, follow_the_event_table)
{
    const click_case& c = GetParam();
    app.screen = c.screen;
    app.show_pointer = c.show_pointer;
    // Starts with a message on show, so the empty string expected below proves that the press
    // cleared it, whichever button was used and even if the press was otherwise dropped.
    app.status_message = "shown";
    if (c.ctrl)
        push_key(platform::key_lctrl);
    push_click(400, 300, c.button);
    run_passes(c.ctrl ? 3 : 2);  // the ctrl key, the pointer's move, the press
    EXPECT_EQ(app.left_click, c.left) << c.what;
    EXPECT_EQ(app.right_click, c.right) << c.what;
    EXPECT_EQ(app.show_pointer, c.pointer_after) << c.what;
    EXPECT_EQ(app.status_message, "") << c.what;
}

// The pointer decides only about left presses on the game: hidden (0) gives left 0, shown (1)
// gives left 1, while the scene takes a left press with it hidden. A right press, or ctrl with
// left, sets right_click and turns show_pointer from 0 to 1 on either screen tried.
INSTANTIATE_TEST_SUITE_P(
    cases, click_flags,
    ::testing::Values(
        click_case{"a left press", screen::scene, 0, false, platform::mouse_left, 1, 0, 0},
        click_case{"a right press shows the pointer", screen::scene, 0, false, platform::mouse_right, 0, 1, 1},
        click_case{"ctrl + left is a right press", screen::scene, 0, true, platform::mouse_left, 0, 1, 1},
        click_case{"a left press on the game with the pointer hidden is dropped", "game", 0, false,
                   platform::mouse_left, 0, 0, 0},
        click_case{"a left press on the game with the pointer shown", "game", 1, false, platform::mouse_left, 1, 0, 1},
        click_case{"a right press on the game", "game", 0, false, platform::mouse_right, 0, 1, 1},
        click_case{"a middle press only clears the message", screen::scene, 0, false, platform::mouse_middle, 0, 0,
                   0}));

TEST_F(main_loop, click_flags_last_one_pass)
{
    push_click(10, 10);
    run_passes(2);
    EXPECT_EQ(app.left_click, 1);
    // This pass finds the queue empty and still resets the flag, so code that wants a click must
    // look at it within the pass that received the press.
    run_pass();
    EXPECT_EQ(app.left_click, 0);
}

TEST_F(main_loop, ctrl_is_held_until_released)
{
    push_key(platform::key_rctrl);
    run_pass();
    EXPECT_EQ(app.ctrl_down, 1);
    push_key(platform::key_rctrl, event_kind::key_up);
    run_pass();
    EXPECT_EQ(app.ctrl_down, 0);
}

TEST_F(main_loop, every_key_clears_the_message_and_x_shows_the_version)
{
    push_key('X');
    run_pass();
    EXPECT_EQ(app.status_message, "LH Demo 1.4 from www.example.org/lhdemo");
    push_key('Q');
    run_pass();
    EXPECT_EQ(app.status_message, "");
    // Two X presses in a row must leave the text standing. The second one clears the message like
    // any key and then sets it again; clearing after the key is handled would leave it empty.
    push_key('X');
    push_key('X');
    run_passes(2);
    EXPECT_EQ(app.status_message, "LH Demo 1.4 from www.example.org/lhdemo");
}

TEST_F(main_loop, a_terminate_request_saves_like_quitting)
{
    app.player_icon.name = "Quarm";
    app.screen = screen::options;  // here a pass of its own draws nothing
    app.scene_no = 34;
    platform::sim_push_event({event_kind::terminate, 0, 0});
    try {
        run_pass();
        ADD_FAILURE() << "the pass went on";
    } catch (const platform::program_exit& e) {
        EXPECT_EQ(e.status, 0);
    }
    EXPECT_EQ(read_file(save_path("options.txt")), "1\r\n1\r\n1\r\n");
    // Looks for the screen's line directly followed by the scene's, so both the name and the 34
    // set above must have reached the player's file.
    EXPECT_NE(read_file(save_path("Quarm.txt")).find("options\r\n34\r\n"), std::string::npos);
}

TEST_F(main_loop, a_suspend_saves_as_quitting_would_and_play_goes_on)
{
    app.player_icon.name = "Quarm";
    app.screen = screen::options;
    app.scene_no = 34;
    // Differs from the default of 1, so the leading 0 expected in options.txt shows that the
    // current settings were written.
    app.slide_option = 0;
    platform::sim_push_event({event_kind::suspend, 0, 0});
    run_pass();
    EXPECT_EQ(read_file(save_path("options.txt")), "0\r\n1\r\n1\r\n");
    EXPECT_NE(read_file(save_path("Quarm.txt")).find("options\r\n34\r\n"), std::string::npos);
    EXPECT_EQ(app.screen, screen::options);
}

TEST_F(main_loop, the_status_box_is_drawn_where_and_as_it_should_be)
{
    platform::set_clear_color(0, 0, 0);
    platform::clear();
    app.status_message = "Hello there";
    run_pass();

    platform::set_font(app.font_arial24);
    const int w = platform::text_width("Hello there"), h = platform::text_height("Hello there");
    // The box is the text plus a 12 pixel margin on each side, centred on (512, 384). For a text
    // 100 wide and 20 high, bx is 512 - 50 - 12 = 450, by is 384 - 10 - 12 = 362, and the far
    // corner lies at bx + 123, by + 43.
    const int bx = 512 - w / 2 - 12, by = 384 - h / 2 - 12;
    // The frame: (64, 64, 255) at half alpha over black; the inside: (0, 255, 255) at half over that.
    expect_near(pixel(bx, by), {32, 32, 128}, "frame corner");
    expect_near(pixel(bx + w + 23, by + h + 23), {32, 32, 128}, "frame far corner");
    // The inside is blended over the frame's colour, not over black: (32 + 0) / 2 = 16, (32 + 255)
    // / 2 = 143 and (128 + 255) / 2 = 191. Drawing it without the frame beneath would give about
    // (0, 128, 128).
    expect_near(pixel(bx + 2, by + 2), {16, 143, 191}, "inside corner");
    expect_near(pixel(bx - 1, by - 1), {0, 0, 0}, "outside");

    // The text in light yellow with a black shadow one pixel down and right.
    int light = 0, dark = 0;
    for (unsigned p : platform::read_back_buffer(bx + 12, by + 12, w, h)) {
        const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        light += (r > 240 && g > 240 && b > 170 && b < 215) ? 1 : 0;
        dark += (r < 20 && g < 20 && b < 20) ? 1 : 0;
    }
    EXPECT_GT(light, 20);
    EXPECT_GT(dark, 5);
    // The pass must put the blend mode back after its half-alpha drawing, or later drawing would
    // inherit it.
    EXPECT_EQ(platform::get_blend(), platform::blend_mask);
}

TEST_F(main_loop, a_pass_adds_only_the_box_and_the_pointer_to_the_screen_s_frame)
{
    platform::set_clear_color(10, 20, 30);
    platform::clear();
    app.show_pointer = 1;
    platform::sim_move_pointer(100, 100);
    run_passes(2);
    // Counts the pixels of a 24 x 24 square that differ from the clear colour, 0x0A141E being (10,
    // 20, 30). The mask drops the top byte, so alpha cannot count as a change.
    auto changed = [](int x, int y) {
        int n = 0;
        for (unsigned p : platform::read_back_buffer(x, y, 24, 24))
            n += (p & 0xFFFFFF) != 0x0A141E ? 1 : 0;
        return n;
    };
    EXPECT_EQ(changed(300, 300), 0);
    EXPECT_GT(changed(100, 100), 20) << "the pointer is drawn at the mouse";
}

struct quit_case {
    int x, y;
    const char* what;  // "quit", "stay" or "ignored"
};

std::ostream& operator<<(std::ostream& out, const quit_case& c)
{
    return out << "a click at " << c.x << "," << c.y << " is " << c.what;
}

class quit_confirmation : public main_loop, public ::testing::WithParamInterface<quit_case> {};

TEST_P(quit_confirmation, reacts_to_its_two_regions_only)
{
    const quit_case& c = GetParam();
    app.player_icon.name = "Quarm";
    app.scene_no = 33;
    app.screen = "scene";
    // A stay click follows, so an ignored click shows as needing the second click.
    const point stay = middle(quit_stay_area);
    // The returned counter tells how many steps were used. A stay or quit click ends the question
    // at 1; an ignored one leaves it open, and the stay click then ends it at 2 instead of letting
    // the test wait forever.
    const auto clicks_given = feed_input({click_step(c.x, c.y), click_step(stay.x, stay.y)});
    bool ended = false;
    try {
        confirm_quit();
    } catch (const platform::program_exit& e) {
        EXPECT_EQ(e.status, 0);
        ended = true;
    }
    const std::string what = c.what;
    EXPECT_EQ(ended, what == "quit") << c.x << "," << c.y;
    EXPECT_EQ(*clicks_given, what == "ignored" ? 2u : 1u) << c.x << "," << c.y;
    EXPECT_EQ(std::filesystem::exists(save_path("options.txt")), what == "quit");
    if (what == "quit") {
        EXPECT_EQ(read_file(save_path("options.txt")), "1\r\n1\r\n1\r\n");
        EXPECT_TRUE(std::filesystem::exists(save_path("Quarm.txt")));
    }
}

// The regions include both their corners, (x1, y1) and (x2, y2), so a click exactly there counts
// and one pixel further left or right does not.
INSTANTIATE_TEST_SUITE_P(cases, quit_confirmation,
                         ::testing::Values(quit_case{quit_leave_area.x1, quit_leave_area.y1, "quit"},
                                           quit_case{quit_leave_area.x2, quit_leave_area.y2, "quit"},
                                           quit_case{middle(quit_leave_area).x, middle(quit_leave_area).y, "quit"},
                                           quit_case{quit_stay_area.x1, quit_stay_area.y1, "stay"},
                                           quit_case{quit_stay_area.x2, quit_stay_area.y2, "stay"},
                                           quit_case{quit_leave_area.x1 - 1, quit_leave_area.y1, "ignored"},
                                           quit_case{quit_leave_area.x2 + 1, quit_leave_area.y2, "ignored"},
                                           quit_case{quit_stay_area.x1 - 1, middle(quit_stay_area).y, "ignored"},
                                           quit_case{700, 700, "ignored"}));

TEST_F(main_loop, escape_inside_the_confirmation_quits_with_saving)
{
    // Both presses are queued before the one pass runs: the first opens the question from the
    // loop, and the second is read by the question's own input handling within that same pass.
    push_key(platform::key_escape);
    push_key(platform::key_escape);
    try {
        run_pass();
        ADD_FAILURE() << "the program went on";
    } catch (const platform::program_exit& e) {
        EXPECT_EQ(e.status, 0);
    }
    EXPECT_EQ(read_file(save_path("options.txt")), "1\r\n1\r\n1\r\n");
}

TEST_F(main_loop, the_confirmation_is_drawn_over_the_background)
{
    app.background_image = platform::load_image(app.data_dir + "images/title/bgd.png", 0);
    ASSERT_TRUE(app.background_image);
    feed_input({click_step(middle(quit_stay_area).x, middle(quit_stay_area).y)});
    confirm_quit();
    // The frame shown holds the question picture at (376, 327): its stay region is not the background.
    const platform::Image exit_picture = app.exit_image;
    ASSERT_TRUE(exit_picture);
    int differing = 0;
    // Must be read before the background is drawn, because both reads take the same area of the
    // same back buffer. Of its 82 x 80 = 6560 pixels, more than 1000 have to differ.
    const auto shown = platform::read_back_buffer(417, 342, 82, 80);
    platform::draw_image(app.background_image, 0, 0);
    const auto plain = platform::read_back_buffer(417, 342, 82, 80);
    for (size_t i = 0; i < shown.size(); ++i)
        differing += shown[i] != plain[i] ? 1 : 0;
    EXPECT_GT(differing, 1000);
}

TEST_F(main_loop, over_picture_misses_transparent_pixels_and_hits_opaque_ones)
{
    platform::set_clear_color(0, 0, 0);
    platform::clear();
    platform::set_color(255, 255, 255);
    platform::fill_rect(10, 10, 4, 4);
    // Lies outside the 20 x 20 area copied next, so the square picture holds only the 4 x 4 white
    // block at 10 to 13, and black elsewhere counts as transparent.
    platform::fill_rect(100, 100, 3, 3);
    const platform::Image square = platform::create_image(20, 20);
    platform::copy_to_image(0, 0, 20, 20, square);
    app.hit_mask = platform::create_image(3, 3, 1, 0);
    platform::copy_to_image(100, 100, 3, 3, app.hit_mask);

    struct probe {
        int x, y;
        bool hit;
    };
    // With the picture at 200, its white block covers 210 to 213, and the 3 x 3 mask reaches from
    // the pointer two pixels right and down. At 208 it covers 208 to 210 and just touches; at 214
    // it starts past the block; at (212, 207) its rows end at 209.
    const probe probes[] = {{205, 205, false}, {208, 208, true},  {213, 213, true}, {214, 214, false},
                            {200, 200, false}, {212, 207, false}, {212, 208, true}};
    for (const probe& p : probes) {
        platform::sim_move_pointer(p.x, p.y);
        EXPECT_EQ(over_picture(square, 200, 200, 0), p.hit) << p.x << "," << p.y;
    }
    // The handle moves to (10, 10), so the white block now covers 200 to 203. A pointer at 198
    // reaches 200 and hits, where it would have missed before.
    platform::centre_image_handle(square);
    platform::sim_move_pointer(198, 198);
    EXPECT_TRUE(over_picture(square, 200, 200, 0)) << "the handle moves the picture";
}

TEST_F(main_loop, a_missing_shared_picture_ends_with_cant_find)
{
    // The save folder has no images folder in it, so the first shared picture looked for cannot be
    // found.
    app.data_dir = save_dir;
    ::testing::internal::CaptureStderr();
    try {
        load_shared_pictures();
        ADD_FAILURE() << "loading went on";
    } catch (const platform::program_exit& e) {
        EXPECT_EQ(e.status, exit_fatal);
    }
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Can't find " + save_dir + "images/pointer.bmp"),
              std::string::npos);
    EXPECT_EQ(platform::current_display().width, 800) << "the error is shown in an 800 x 600 window";
}

TEST_F(main_loop, a_name_of_no_screen_is_a_fatal_error_naming_it)
{
    set_game_parts(test_parts());
    // Names are compared as they stand: the empty one gets no default screen, and the trailing
    // space is neither trimmed nor lost from the quoted message.
    for (const char* name : {"nowhere", "", "mancala_magic "}) {
        app.screen = name;
        ::testing::internal::CaptureStderr();
        try {
            run_pass();
            ADD_FAILURE() << "the pass went on with \"" << name << "\"";
        } catch (const platform::program_exit& e) {
            EXPECT_EQ(e.status, exit_fatal);
        }
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("No screen is named \"" + std::string(name) + "\""),
                  std::string::npos);
    }
}

}  // namespace
