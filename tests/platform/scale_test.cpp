// The frame scaled on the CPU: nearest blocks at whole multiples, the documented bilinear filter
// between them, and any rectangle scaled alone gives the pixels the whole box gives there.
#include "platform/display/scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/testing/hooks.h"
#include "support/window_reference.h"

namespace {

// Wraps a pixel vector in an SDL surface without copying it: the surface points straight into px,
// with a row pitch of w * 4 bytes. px must keep its storage as long as the surface lives, and
// SDL_FreeSurface leaves that storage to the vector. Copying is deleted because a copy would share
// the surface and free it twice.
struct image {
    int w, h;
    std::vector<uint32_t> px;
    SDL_Surface* surface;
    image(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_)
    {
        surface = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    }
    ~image() { SDL_FreeSurface(surface); }
    image(const image&) = delete;
    uint32_t& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
};

// A frame with detail in every channel and an edge at each pixel.
void paint(image& f, uint32_t seed)
{
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) {
            // Unsigned arithmetic wraps, so one seed gives the same picture on every run. The low
            // eight bits are dropped because they repeat soonest in such a generator. From seed 7
            // the first state is 0xCC6C5534 and the first pixel 0xFFCC6C55.
            seed = seed * 1103515245u + 12345u;
            f.at(x, y) = 0xFF000000u | ((seed >> 8) & 0xFFFFFFu);
        }
}

struct box_case {
    const char* what;
    int window_w, window_h;
    SDL_Rect box;
};

const box_case boxes[] = {
    {"one to one", 64, 48, {0, 0, 64, 48}},
    {"twice, sharp", 128, 96, {0, 0, 128, 96}},
    {"three times in a wider window, sharp", 200, 144, {4, 0, 192, 144}},
    {"between whole multiples, filtered", 150, 120, {0, 4, 150, 112}},
    {"smaller than the frame, filtered", 50, 40, {0, 1, 50, 37}},
};

void PrintTo(const box_case& c, std::ostream* os) { *os << c.what; }

// Each case with the eight-pixel loops allowed and not.
class scaling : public testing::TestWithParam<std::tuple<box_case, bool>> {
protected:
    void SetUp() override { platform::allow_wide_blends(std::get<1>(GetParam())); }
    // The switch outlives the test, so it is put back on for whatever runs next.
    void TearDown() override { platform::allow_wide_blends(true); }
    const box_case& c = std::get<0>(GetParam());
};

TEST_P(scaling, the_whole_box_is_the_documented_filter)
{
    image frame(64, 48), window(c.window_w, c.window_h);
    paint(frame, 7);
    const platform::scale_plan plan = platform::plan_scale(frame.w, frame.h, c.box);
    platform::scale_area(plan, frame.surface, window.surface, c.box);
    const std::vector<uint32_t> want = window_reference::scaled(frame.px, frame.w, frame.h,
                                                                {c.box.x, c.box.y, c.box.w, c.box.h});
    // want holds the box alone, row by row, so its index leaves out the box's offset in the
    // window.
    for (int y = 0; y < c.box.h; ++y)
        for (int x = 0; x < c.box.w; ++x)
            ASSERT_EQ(window.at(c.box.x + x, c.box.y + y), want[static_cast<size_t>(y) * c.box.w + x])
                << c.what << " at " << x << "," << y;
}

TEST_P(scaling, a_changed_rectangle_scaled_alone_gives_the_whole_boxs_pixels)
{
    image before(64, 48), after(64, 48), whole(c.window_w, c.window_h), by_parts(c.window_w, c.window_h);
    paint(before, 7);
    const platform::scale_plan plan = platform::plan_scale(64, 48, c.box);
    // Two corners, an inner patch, two columns and a full row. The last two overlap, so pixels
    // (31,20) and (32,20) are inverted twice and end as they began.
    const SDL_Rect changes[] = {{0, 0, 1, 1}, {63, 47, 1, 1}, {10, 5, 7, 3}, {31, 0, 2, 48}, {0, 20, 64, 1}};
    platform::scale_area(plan, before.surface, by_parts.surface, c.box);
    // Copied into the existing storage, which after.surface points at.
    std::copy(before.px.begin(), before.px.end(), after.px.begin());
    for (const SDL_Rect& r : changes) {
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                after.at(x, y) ^= 0x00FFFFFFu;
        // Just the area reported for r is redrawn. If scaled_area missed a pixel that the filter
        // blends from r, the old value would stay in by_parts and the comparison would fail.
        platform::scale_area(plan, after.surface, by_parts.surface, platform::scaled_area(plan, r));
    }
    platform::scale_area(plan, after.surface, whole.surface, c.box);
    EXPECT_EQ(by_parts.px, whole.px) << c.what;
}

INSTANTIATE_TEST_SUITE_P(boxes, scaling, testing::Combine(testing::ValuesIn(boxes), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<box_case, bool>>& info) {
                             std::string name = std::string(std::get<0>(info.param).what) +
                                                (std::get<1>(info.param) ? " widest" : " narrower");
                             // Test names allow letters, digits and underscores: "twice, sharp
                             // widest" becomes twice__sharp_widest.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

}  // namespace
