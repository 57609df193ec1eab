#pragma once

// Where a window goes on the desktop: a pure rule, so it is tested without a window system.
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

}  // namespace platform
