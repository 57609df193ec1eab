/*
 * Checks how a display mode is chosen and what the keys W and F2 do to an open display. The choice
 * is tested as a plain function over lists of modes. The key tests instead set up a simulated
 * display, open it, send key events through handle_event and read the result back from the
 * platform, so modes and refresh rate must be set before open_display.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "core/display_modes.h"
#include "core/main_loop.h"
#include "core/state.h"
#include "platform/display/display.h"
#include "platform/input/events.h"
#include "support/game/game_fixture.h"

using platform::display_mode;

namespace {

// One search for a 1024 x 768 mode. A refresh_rate of 0 means the rate is unknown, and chosen
// counts only when found is true.
struct mode_case {
    const char* what;
    std::vector<display_mode> modes;
    int windowed;
    int refresh_rate;
    bool found;
    display_mode chosen;
};

// gtest prints a parameter through this operator; without it a failing case would be shown as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const mode_case& c) { return out << c.what; }

class mode_search : public ::testing::TestWithParam<mode_case> {};

TEST_P(mode_search, picks_the_mode_the_rules_name)
{
    const mode_case& c = GetParam();
    const mode_choice got = choose_display_mode(c.modes, 1024, 768, c.windowed, c.refresh_rate);
    EXPECT_EQ(got.found, c.found) << c.what;
    // When nothing is found, the content of mode is left open, so it isn't compared.
    if (c.found) {
        EXPECT_EQ(got.mode, c.chosen) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    cases, mode_search,
    ::testing::Values(
        mode_case{"75 Hz 32-bit is preferred to 60 Hz",
                  {{1024, 768, 32, 60}, {1024, 768, 32, 75}, {1024, 768, 16, 75}},
                  0,
                  75,
                  true,
                  {1024, 768, 32, 75}},
        mode_case{"the 16-bit mode at the wanted rate when no 32-bit one has it",
                  {{800, 600, 32, 60}, {1024, 768, 16, 60}, {1024, 768, 32, 75}},
                  0,
                  60,
                  true,
                  {1024, 768, 16, 60}},
        mode_case{"an unknown rate considers only 16-bit modes and opens at 60 Hz",
                  {{1024, 768, 32, 60}, {1024, 768, 16, 85}},
                  0,
                  0,
                  true,
                  {1024, 768, 16, 60}},
        mode_case{"an unknown rate and only 32-bit modes finds nothing", {{1024, 768, 32, 60}}, 0, 0, false, {}},
        mode_case{"no mode of the size", {{800, 600, 32, 60}, {1280, 1024, 16, 60}}, 0, 60, false, {}},
        mode_case{"an empty mode list", {}, 0, 60, false, {}},
        mode_case{"a rate no mode offers", {{1024, 768, 32, 60}}, 0, 75, false, {}},
        mode_case{"windowed always opens a 60 Hz window", {}, 1, 75, true, {1024, 768, 0, 60}}));

class display_keys : public game_test {};

TEST_F(display_keys, without_a_fitting_mode_full_screen_is_the_desktops_own_mode)
{
    // A virtual display: one mode, the desktop's, at a rate nobody can tell.
    platform::set_simulated_modes({{1280, 1024, 32, 0}});
    // The only mode is larger than 1024 x 768 and the rate is 0, so no mode fits, yet opening must
    // succeed. The desktop's mode is kept and the game's picture is scaled into it.
    platform::set_simulated_desktop({1280, 1024, 32, 0});
    app.refresh_rate = 0;
    ASSERT_TRUE(open_display(1024, 768));
    EXPECT_TRUE(platform::full_screen());
    EXPECT_EQ(platform::current_display(), (display_mode{1280, 1024, 32, 0}));
    EXPECT_EQ(platform::graphics_width(), 1024) << "the game still draws at 1024 x 768";
    EXPECT_EQ(platform::graphics_height(), 768);
    handle_event({platform::event_kind::key_down, platform::key_f2, 0});
    EXPECT_EQ(app.status_message, "width:1280 height:1024 depth:32 freq:0 1 shown:cpu-scaled");
    // The picture fills 1280 x 960 between bars of 32 pixels; the pointer maps back through them.
    platform::sim_window_motion(640, 512);
    // The motion is only queued until wait_event takes it, so the pointer is read afterwards.
    platform::wait_event();
    // The scale is 1280 / 1024 = 1.25, which makes the picture 768 * 1.25 = 960 high. Across, 640
    // / 1.25 = 512; down, the upper bar comes off first: (512 - 32) / 1.25 = 384.
    EXPECT_EQ(platform::pointer_x(), 512);
    EXPECT_EQ(platform::pointer_y(), 384);
    platform::sim_window_motion(1279, 1000);
    platform::wait_event();
    // 1279 / 1.25 is 1023.2, the last column. Down, (1000 - 32) / 1.25 gives 774, which lies in
    // the lower bar, so the pointer is held at the last row, 767.
    EXPECT_EQ(platform::pointer_x(), 1023);
    EXPECT_EQ(platform::pointer_y(), 767);

    // Each W changes what is seen, and the flag says which.
    handle_event({platform::event_kind::key_down, platform::key_w, 0});
    EXPECT_EQ(app.windowed, 1);
    EXPECT_FALSE(platform::full_screen());
    EXPECT_EQ(platform::current_display(), (display_mode{1024, 768, 32, 0}));
    handle_event({platform::event_kind::key_down, platform::key_w, 0});
    EXPECT_EQ(app.windowed, 0);
    EXPECT_TRUE(platform::full_screen());
    EXPECT_EQ(platform::current_display().width, 1280);
}

TEST_F(display_keys, w_twice_returns_to_the_starting_mode)
{
    platform::set_simulated_modes({{1024, 768, 32, 75}});
    app.refresh_rate = 75;
    ASSERT_TRUE(open_display(1024, 768));
    // Kept to compare the whole mode after the second W, depth and rate included, not just the
    // size.
    const display_mode start = platform::current_display();
    EXPECT_EQ(start, (display_mode{1024, 768, 32, 75}));

    // A window always runs at 60 Hz, so the rate tells the window from the full-screen mode.
    handle_event({platform::event_kind::key_down, platform::key_w, 0});
    EXPECT_EQ(app.windowed, 1);
    EXPECT_EQ(platform::current_display().refresh, 60);
    handle_event({platform::event_kind::key_down, platform::key_w, 0});
    EXPECT_EQ(app.windowed, 0);
    EXPECT_EQ(platform::current_display(), start);
}

TEST_F(display_keys, f2_shows_the_display_the_blend_mode_and_how_frames_are_shown)
{
    platform::set_simulated_modes({{1024, 768, 32, 60}});
    app.refresh_rate = 60;
    ASSERT_TRUE(open_display(1024, 768));
    handle_event({platform::event_kind::key_down, platform::key_f2, 0});
    // The mode has the game's own size, so frames are copied as they are. The larger desktop above
    // gave cpu-scaled in the same place.
    EXPECT_EQ(app.status_message, "width:1024 height:768 depth:32 freq:60 1 shown:copied");
}

}  // namespace
