// The platform's own blend loops give exactly the pixels of SDL's blit, over every source
// channel at every source alpha, on dark, light and see-through destinations, in each of the
// loops' widths (eight pixels a step where the processor has AVX2, else four and one).
#include "platform/testing/blend_check.h"
#include "platform/testing/hooks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

using platform::blend_kind;

struct look_case {
    blend_kind kind;
    uint8_t r, g, b, alpha;
};

// The looks the game draws in: plain, faded, tinted (black for shadows), both, additive and
// multiplying, with the edges of the alpha range.
const look_case looks[] = {
    {blend_kind::blend, 255, 255, 255, 255}, {blend_kind::blend, 255, 255, 255, 128},
    {blend_kind::blend, 255, 255, 255, 1},   {blend_kind::blend, 255, 255, 255, 254},
    {blend_kind::blend, 255, 255, 255, 0},   {blend_kind::blend, 0, 0, 0, 255},
    {blend_kind::blend, 0, 0, 0, 77},        {blend_kind::blend, 200, 100, 50, 255},
    {blend_kind::blend, 200, 100, 50, 33},   {blend_kind::blend, 255, 254, 1, 200},
    {blend_kind::add, 255, 255, 255, 255},   {blend_kind::add, 255, 255, 255, 90},
    {blend_kind::add, 30, 160, 250, 255},    {blend_kind::multiply, 255, 255, 255, 255},
    {blend_kind::multiply, 120, 255, 7, 64},
};

// Every source alpha with every value of one channel (the others derived from it), each over a
// destination of its own: black, white, and a spread of colours and alphas.
void pixels_for(int destinations, std::vector<uint32_t>& src, std::vector<uint32_t>& dst)
{
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8 & 0xFF;
    };
    for (uint32_t a = 0; a < 256; ++a)
        for (uint32_t v = 0; v < 256; ++v) {
            src.push_back(a << 24 | v << 16 | (v * 7 & 0xFF) << 8 | ((v ^ a) & 0xFF));
            switch (destinations) {
            case 0: dst.push_back(0xFF000000u); break;
            case 1: dst.push_back(0xFFFFFFFFu); break;
            default: dst.push_back(next() << 24 | next() << 16 | next() << 8 | next()); break;
            }
        }
    // A row whose length is no multiple of the loops' stride, so its last pixels take the
    // one-at-a-time way.
    if (destinations == 2) {
        src.pop_back();
        dst.pop_back();
    }
}

// Each test runs with the eight-pixel loops allowed and not.
class BlendLoops : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { platform::allow_wide_blends(GetParam()); }
    void TearDown() override { platform::allow_wide_blends(true); }
};

TEST_P(BlendLoops, MatchSdlsBlitPixelForPixel)
{
    for (int destinations = 0; destinations < 3; ++destinations) {
        std::vector<uint32_t> src, dst;
        pixels_for(destinations, src, dst);
        for (const look_case& l : looks) {
            const platform::blend_mismatch m = platform::compare_blend_with_sdl(l.kind, l.r, l.g, l.b, l.alpha, src,
                                                                                dst);
            char where[160];
            std::snprintf(where, sizeof where, "kind %d tint %d,%d,%d alpha %d: src %08x dst %08x sdl %08x ours %08x",
                          static_cast<int>(l.kind), l.r, l.g, l.b, l.alpha, m.src, m.dst, m.sdl, m.ours);
            EXPECT_EQ(m.count, 0) << where;
        }
    }
}

// Blocks of every narrow width and a few wider ones, a row each of opaque, see-through, mixed,
// half-and-half and white pixels, so that the loops' skips, copies and masked last pixels are
// all taken.
TEST_P(BlendLoops, BlocksMatchSdlsBlitAndLeaveTheirSurroundings)
{
    std::vector<uint32_t> table, destinations;
    pixels_for(2, table, destinations);
    const auto with_alpha = [&table](uint32_t a, size_t k) { return table[a * 256 + k % 256]; };
    for (int w : {1, 2, 3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 30, 33}) {
        constexpr int h = 5;
        std::vector<uint32_t> src, dst;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t k = static_cast<size_t>(y * 101 + x * 37);
                const uint32_t a = y == 0   ? 255
                                   : y == 1 ? 0
                                   : y == 2 ? static_cast<uint32_t>(k * 13 % 256)
                                            : (x < w / 2 ? 255u : 0u);
                src.push_back(y == 4 ? static_cast<uint32_t>(k * 13 % 256) << 24 | 0xFFFFFFu : with_alpha(a, k));
                dst.push_back(destinations[k * 53 % destinations.size()]);
            }
        for (const look_case& l : looks) {
            const platform::blend_mismatch m = platform::compare_block_blend_with_sdl(l.kind, l.r, l.g, l.b, l.alpha,
                                                                                      src, dst, w, h);
            EXPECT_EQ(m.count, 0) << "width " << w << " kind " << static_cast<int>(l.kind) << " tint " << int{l.r}
                                  << "," << int{l.g} << "," << int{l.b} << " alpha " << int{l.alpha} << std::hex
                                  << ": src " << m.src << " dst " << m.dst << " sdl " << m.sdl << " ours " << m.ours;
        }
    }
}

// A copy at a position with a fraction can come out a pixel narrower or shorter than its
// picture; the renderer then stretches it, by nearest pixels or filtered as the picture asks.
// A fade in from a colour: the picture faded over the colour without reading what lies there.
TEST_P(BlendLoops, FadeOverAColourMatchesSdlsBlitOverIt)
{
    std::vector<uint32_t> table, ignored;
    pixels_for(2, table, ignored);
    for (const int w : {1, 7, 8, 13, 40})
        for (const uint32_t under : {0xFF000000u, 0xFF14DBFFu, 0x80FFFFFFu})
            for (const int alpha : {0, 1, 77, 128, 254, 255}) {
                constexpr int h = 3;
                std::vector<uint32_t> src;
                for (int i = 0; i < w * h; ++i)
                    src.push_back(table[static_cast<size_t>(i) * 211 % table.size()]);
                const platform::blend_mismatch m = platform::compare_fade_over_with_sdl(static_cast<uint8_t>(alpha),
                                                                                        under, src, w, h);
                EXPECT_EQ(m.count, 0) << "width " << w << " under " << std::hex << under << std::dec << " alpha "
                                      << alpha << std::hex << ": src " << m.src << " sdl " << m.sdl << " ours "
                                      << m.ours;
            }
}

TEST_P(BlendLoops, StretchedMatchSdlsRenderer)
{
    struct size_case {
        int w, h, dw, dh;
    };
    const size_case sizes[] = {
        {60, 40, 59, 40}, {60, 40, 60, 39}, {60, 40, 59, 39}, {60, 40, 61, 41}, {64, 36, 23, 17}};
    for (const size_case& z : sizes) {
        std::vector<uint32_t> table, ignored, src, dst;
        pixels_for(2, table, ignored);
        for (int i = 0; i < z.w * z.h; ++i)
            src.push_back(table[static_cast<size_t>(i) * 37 % table.size()]);
        for (int i = 0; i < z.dw * z.dh; ++i)
            dst.push_back(ignored[static_cast<size_t>(i) * 53 % ignored.size()]);
        for (const bool smooth : {false, true})
            for (const look_case& l : looks) {
                const platform::blend_mismatch m = platform::compare_scaled_blend_with_sdl(
                    l.kind, l.r, l.g, l.b, l.alpha, src, z.w, z.h, dst, z.dw, z.dh, smooth);
                EXPECT_EQ(m.count, 0) << z.w << "x" << z.h << " to " << z.dw << "x" << z.dh << " smooth " << smooth
                                      << " kind " << static_cast<int>(l.kind) << " tint " << int{l.r} << "," << int{l.g}
                                      << "," << int{l.b} << " alpha " << int{l.alpha};
            }
    }
}

INSTANTIATE_TEST_SUITE_P(widths, BlendLoops, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "widest" : "narrower"; });

}  // namespace
