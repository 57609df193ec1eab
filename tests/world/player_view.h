#pragma once
#include <string>

#include "core/main_loop.h"
#include "core/state.h"
#include "platform/display/display.h"
#include "platform/input/events.h"
#include "platform/pictures/image.h"
#include "platform/pictures/pixmap.h"
#include "platform/sound/audio.h"
#include "support/game/game_fixture.h"
#include "support/game/player_icon.h"

// Driving the screens as a player would, and looking at what they show.

struct rgb {
    int r = 0, g = 0, b = 0;
};

inline rgb screen_pixel(int x, int y)
{
    const unsigned p = platform::read_back_buffer(x, y, 1, 1).at(0);
    return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
}

// A pixel of a content picture as drawn unscaled: colour and its coverage 0..1.
struct picture_pixel {
    rgb c;
    float a = 0;
};

inline picture_pixel content_pixel(const std::string& file, int x, int y)
{
    const platform::Pixmap pix = platform::load_pixmap(content_dir() + file);
    const unsigned p = platform::pixmap_pixel(pix, x, y);
    return {{static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)},
            static_cast<float>((p >> 24) & 255) / 255.0f};
}

inline rgb mix(rgb over, float a, rgb under)
{
    auto m = [a](int o, int u) {
        return static_cast<int>(static_cast<float>(o) * a + static_cast<float>(u) * (1 - a) + 0.5f);
    };
    return {m(over.r, under.r), m(over.g, under.g), m(over.b, under.b)};
}

// Blends round a little differently on the two renderers.
#define EXPECT_RGB_NEAR(got, want, what)                                                                               \
    do {                                                                                                               \
        const rgb g_ = (got), w_ = (want);                                                                             \
        EXPECT_NEAR(g_.r, w_.r, 3) << (what);                                                                          \
        EXPECT_NEAR(g_.g, w_.g, 3) << (what);                                                                          \
        EXPECT_NEAR(g_.b, w_.b, 3) << (what);                                                                          \
    } while (0)

// The pointer at (x, y), live and as the pass samples it.
inline void point_at(int x, int y)
{
    platform::sim_move_pointer(x, y);
    app.mouse_x = x;
    app.mouse_y = y;
}

// A real press at (x, y): the pointer moves, the press arrives, and the next pass sees its flag.
inline void press_at(int x, int y, int button = platform::mouse_left)
{
    platform::sim_move_pointer(x, y);
    platform::sim_push_event({platform::event_kind::mouse_down, 0, button});
    // Passes take the waiting input one event each, the press last.
    for (int pass = 0; pass < 10 && !app.left_click && !app.right_click; ++pass)
        run_pass();
}

// The left button let go at (x, y): the pointer moves there, the release arrives, and the next pass
// sees its flag.
inline void release_at(int x, int y)
{
    platform::sim_move_pointer(x, y);
    platform::sim_push_event({platform::event_kind::mouse_up, 0, platform::mouse_left});
    for (int pass = 0; pass < 10 && !app.left_release; ++pass)
        run_pass();
}

// An opaque, not pure black pixel of a content picture, searched from its middle outwards
// along the middle row; false when the row has none.
inline bool find_opaque_pixel(const std::string& file, int& x, int& y)
{
    const platform::Pixmap pix = platform::load_pixmap(content_dir() + file);
    const int w = platform::pixmap_width(pix), h = platform::pixmap_height(pix);
    for (int d = 0; d < w / 2; ++d)
        for (int px : {w / 2 + d, w / 2 - d}) {
            const unsigned p = platform::pixmap_pixel(pix, px, h / 2);
            if ((p >> 24) == 255 && (p & 0xFFFFFF) != 0) {
                x = px;
                y = h / 2;
                return true;
            }
        }
    return false;
}

// How often the audio layer was asked to do op with a file whose path ends so.
inline int audio_calls(const std::string& op, const std::string& file)
{
    int n = 0;
    for (const platform::audio_event& e : platform::audio_log())
        if (e.op == op && e.path.size() >= file.size() &&
            e.path.compare(e.path.size() - file.size(), file.size(), file) == 0)
            ++n;
    return n;
}
