#pragma once
#include <vector>

#include "platform/display/display.h"

// Where a window goes on the desktop, and which mode full screen takes: pure rules, so they are
// tested without a window system.
namespace platform {

struct screen_rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const screen_rect&) const = default;
};

// The window manager's frame round a window's inside (its title bar is usually the top).
struct frame_sizes {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The inside of a window for a picture of w × h placed in the work area with its whole frame on
// screen, centred: the largest whole multiple of the picture that fits (it stays sharp), or, when
// not even the picture fits, the picture shrunk with its shape kept.
screen_rect fit_window(const screen_rect& area, const frame_sizes& frame, int w, int h);

// Of the modes of this size and depth class, the one with the refresh rate asked for, else the
// closest to it; -1 when there is none.
int pick_mode(const std::vector<display_mode>& modes, int width, int height, int depth, int refresh);

}  // namespace platform
