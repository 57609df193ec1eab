// In a real window under the X server, frame after frame: what the window shows is the frame, one
// to one, twice (every pixel a sharp block) and in a resized window (filtered), read back from the
// X server itself; and the same through the OpenGL renderer when SDL_RENDER_DRIVER names it.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "platform/pictures/image.h"
#include "platform/system/system.h"
#include "platform/testing/hooks.h"
#include "support/window_reference.h"

// The window system's headers last: their macros (None, Bool, ...) would break those above.
// clang-format off
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// clang-format on

namespace {

const std::string content = LHDEMO_GAME_DIR;

// The window's pixels as the X server holds them, ARGB with alpha 255.
std::vector<uint32_t> window_from_x(int& w, int& h)
{
    std::vector<uint32_t> out;
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 64 && !window; ++id)
        window = SDL_GetWindowFromID(id);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return out;
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return out;
    XWindowAttributes a;
    XGetWindowAttributes(d, info.info.x11.window, &a);
    w = a.width;
    h = a.height;
    XImage* img = XGetImage(d, info.info.x11.window, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h),
                            AllPlanes, ZPixmap);
    if (img) {
        out.resize(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                out[static_cast<size_t>(y) * w + x] = 0xFF000000u | (XGetPixel(img, x, y) & 0xFFFFFFu);
        XDestroyImage(img);
    }
    XCloseDisplay(d);
    return out;
}

// A scene a frame at a time: pictures of the content, moving, fading and text.
struct scene_case {
    const char* name;
    std::function<void(int k)> draw;
};

class shown_in_x : public testing::TestWithParam<const char*> {
protected:
    platform::Image backdrop, photo, icon;
    platform::Font font;

    void SetUp() override
    {
        if (std::string(GetParam()) == "opengl")
            ::setenv("SDL_RENDER_DRIVER", "opengl", 1);
        else
            ::unsetenv("SDL_RENDER_DRIVER");
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::start_platform(platform::run_mode::player);
        ASSERT_TRUE(platform::open_display(1024, 768, 0, 60));
        backdrop = platform::load_image(content + "/images/title/bgd.png", 0);
        photo = platform::load_image(content + "/scene/33.jpg", 0);
        icon = platform::load_image(content + "/images/icons/Quarm.png");
        font = platform::load_font(content + "/fonts/Arial.ttf", 24);
        platform::set_font(font);
    }

    void TearDown() override
    {
        platform::stop_platform();
        ::unsetenv("SDL_RENDER_DRIVER");
    }

    std::vector<scene_case> scenes()
    {
        return {
            {"a photograph faded in over the title",
             [this](int k) {
                 platform::set_blend(platform::blend_solid);
                 platform::draw_image(backdrop, 0, 0);
                 platform::set_blend(platform::blend_alpha);
                 platform::set_alpha(0.1f * static_cast<float>(k % 10));
                 platform::draw_image(photo, 0, 0);
                 platform::set_alpha(1);
             }},
            {"a creature carried over a scene, with its words",
             [this](int k) {
                 platform::set_blend(platform::blend_solid);
                 platform::draw_image(photo, 0, 0);
                 platform::set_blend(platform::blend_mask);
                 platform::draw_image(icon, 100.0f + 37.0f * static_cast<float>(k),
                                      300.0f + 11.0f * static_cast<float>(k));
                 platform::set_blend(platform::blend_alpha);
                 platform::set_color(255, 255, 192);
                 platform::draw_text("step " + std::to_string(k % 3), 600, 100 + 30 * (k % 2));
                 platform::set_color(255, 255, 255);
             }},
        };
    }

    // Each frame of each scene presented, then the window read back from the X server until it
    // shows it (the server takes a moment for a renderer's frame); the last reading is compared.
    void expect_window_shows_frames(const char* window_name, int tolerance)
    {
        for (const scene_case& s : scenes())
            for (int k = 0; k < 8; ++k) {
                s.draw(k);
                platform::present();
                const std::vector<unsigned> f = platform::read_back_buffer(0, 0, 1024, 768);
                const std::vector<uint32_t> frame(f.begin(), f.end());
                int w = 0, h = 0;
                std::vector<uint32_t> shown;
                bool same = false;
                for (int attempt = 0; attempt < 50 && !same; ++attempt) {
                    if (attempt > 0)
                        usleep(20000);
                    shown = window_from_x(w, h);
                    same = tolerance == 0 ? window_reference::shows(frame, 1024, 768, shown, w, h)
                                          : within(window_reference::window(frame, 1024, 768, w, h), shown, tolerance);
                }
                ASSERT_TRUE(same) << s.name << ", frame " << k << ", " << window_name << " " << w << "x" << h
                                  << ", shown " << platform::show_way();
            }
    }

    static bool within(const std::vector<uint32_t>& want, const std::vector<uint32_t>& got, int tolerance)
    {
        if (want.size() != got.size())
            return false;
        for (size_t i = 0; i < want.size(); ++i)
            for (int shift = 0; shift < 24; shift += 8) {
                const int a = static_cast<int>(want[i] >> shift & 0xFF), b = static_cast<int>(got[i] >> shift & 0xFF);
                if (std::abs(a - b) > tolerance)
                    return false;
            }
        return true;
    }
};

TEST_P(shown_in_x, the_window_shows_each_frame_at_every_size)
{
    const bool renderer = std::string(GetParam()) == "opengl";
    if (renderer && platform::show_way() != "opengl")
        GTEST_SKIP() << "no OpenGL renderer here (frames shown " << platform::show_way() << ")";
    int w = 0, h = 0;
    window_from_x(w, h);
    EXPECT_EQ(w, 2048) << "the window opens at the largest whole multiple of the picture the screen holds";
    EXPECT_EQ(h, 1536);
    expect_window_shows_frames("twice", 0);
    EXPECT_EQ(platform::show_way(), renderer ? "opengl" : "cpu-scaled");

    platform::resize_window(1024, 768);
    expect_window_shows_frames("one to one", 0);
    EXPECT_EQ(platform::show_way(), renderer ? "opengl" : "copied");

    // OpenGL filters in its own way: within a step or two of the CPU's filter.
    platform::resize_window(1500, 1000);
    expect_window_shows_frames("resized", renderer ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(ways, shown_in_x, testing::Values("window_surface", "opengl"),
                         [](const testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

}  // namespace
