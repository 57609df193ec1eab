/*
 * Checks where a 4:3 picture's window goes inside a screen's work area once the window frame is
 * taken off. Each row gives the area, the frame widths with the top one first, and the expected
 * inner rectangle. The separate edge test takes a frame too big for its area.
 */
#include "platform/display/window_fit.h"

#include <gtest/gtest.h>

namespace {

using platform::fit_window;
using platform::frame_sizes;
using platform::screen_rect;

struct fit_case {
    const char* what;
    screen_rect area;
    frame_sizes frame;
    screen_rect inside;
};

// Test names say the case.
void PrintTo(const fit_case& c, std::ostream* os) { *os << c.what; }

class window_fit : public ::testing::TestWithParam<fit_case> {};

TEST_P(window_fit, keeps_the_frame_on_screen)
{
    const fit_case& c = GetParam();
    EXPECT_EQ(fit_window(c.area, c.frame, 1024, 768), c.inside) << c.what;
}

// Second case: 1024 less 1 + 1 leaves 1022 across, 768 less 20 + 1 leaves 747 down. Height is the
// tighter limit, so the window is 747 * 4 / 3 = 996 wide, and x is 1 + (1022 - 996) / 2 = 14.
// Where the picture fits more than once, it grows by whole multiples.
INSTANTIATE_TEST_SUITE_P(
    cases, window_fit,
    ::testing::Values(
        fit_case{"room to spare: full size, centred inside the frame",
                 {0, 0, 1280, 1024},
                 {20, 1, 1, 1},
                 {128, 137, 1024, 768}},
        fit_case{"a screen of the picture's size: shrunk below the title bar, shape kept",
                 {0, 0, 1024, 768},
                 {20, 1, 1, 1},
                 {14, 20, 996, 747}},
        fit_case{"a wide panel short of height: shrunk to the height",
                 {0, 0, 1366, 768},
                 {30, 0, 0, 0},
                 {191, 30, 984, 738}},
        fit_case{"a work area beside a side panel and below a top bar",
                 {64, 27, 1856, 1053},
                 {37, 0, 0, 0},
                 {480, 188, 1024, 768}},
        fit_case{"no window manager: no frame, the whole area", {0, 0, 1024, 768}, {}, {0, 0, 1024, 768}},
        fit_case{"a narrow screen: shrunk to the width", {0, 0, 800, 1280}, {24, 2, 2, 2}, {2, 352, 796, 597}},
        fit_case{"a 3840 x 2160 screen: twice the picture, the height's limit",
                 {0, 0, 3840, 2160},
                 {20, 1, 1, 1},
                 {896, 321, 2048, 1536}},
        fit_case{"just short of three times: twice", {0, 0, 3072, 2304}, {20, 1, 1, 1}, {512, 393, 2048, 1536}},
        fit_case{"room for three times exactly without a frame", {0, 0, 3072, 2304}, {}, {0, 0, 3072, 2304}}));

// The top alone leaves 100 - 200 = -100 rows, so the size must be held at 1 or more.
TEST(window_fit_edges, a_frame_larger_than_the_area_still_gives_a_window)
{
    const screen_rect r = fit_window({0, 0, 100, 100}, {200, 0, 0, 0}, 1024, 768);
    EXPECT_GE(r.w, 1);
    EXPECT_GE(r.h, 1);
}

}  // namespace
