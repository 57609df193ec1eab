#pragma once
#include <cstdlib>
#include <string>
#include <vector>

#include "core/main_loop.h"
#include "core/state.h"
#include "platform/display/display.h"
#include "platform/input/events.h"
#include "platform/pictures/image.h"
#include "platform/pictures/pixmap.h"
#include "support/game/game_fixture.h"
#include "support/game/player_icon.h"

// Driving the page screens as a player would, and looking at what they show.

// A press at (x, y): the pointer moves, the press arrives, and one more pass lets the screen act
// on it (that pass ends waiting for the next timer tick).
inline void press_and_act_at(int x, int y, int button = platform::mouse_left)
{
    platform::sim_move_pointer(x, y);
    platform::sim_push_event({platform::event_kind::mouse_down, 0, button});
    for (int pass = 0; pass < 10 && !app.left_click && !app.right_click; ++pass)
        run_pass();
    run_pass();
}

// How many pixels of the rectangle are within `tolerance` of the colour on every channel.
inline int pixels_near(int x, int y, int w, int h, int r, int g, int b, int tolerance = 24)
{
    int n = 0;
    for (unsigned p : platform::read_back_buffer(x, y, w, h)) {
        const int pr = static_cast<int>((p >> 16) & 255), pg = static_cast<int>((p >> 8) & 255),
                  pb = static_cast<int>(p & 255);
        if (std::abs(pr - r) <= tolerance && std::abs(pg - g) <= tolerance && std::abs(pb - b) <= tolerance)
            ++n;
    }
    return n;
}

// With LHDEMO_SHOT_DIR set, the frame is kept there as a PNG for a person to look at.
inline void keep_screenshot(const std::string& name)
{
    if (const char* dir = std::getenv("LHDEMO_SHOT_DIR"))
        platform::save_screenshot(std::string(dir) + "/" + name + ".png");
}
