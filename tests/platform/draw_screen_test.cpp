/*
 * Draws pictures, rectangles and lines into the back buffer and compares the pixels read back with
 * values worked out here from the meaning of each blend mode. A test picture goes from a list of
 * colours through a BMP file and the image loader to the screen, and expect_pixels then reads a
 * row of the buffer. Blend mode, alpha, colour and scale are state of the platform that stays set
 * from one draw to the next, so they must be set before the draw they are meant for. Each test
 * runs once for each renderer named at the end.
 */
#include "platform/drawing/draw.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/display/display.h"
#include "platform/fixtures.h"
#include "platform/pictures/image.h"

namespace {

// Channels are ints from 0 to 255, so sums and differences do not wrap as bytes would. Alpha
// defaults to opaque, which lets most colours be written with three values.
struct rgba {
    int r, g, b, a = 255;
};

// Packs alpha into the highest byte, then red, green and blue: {200, 100, 50, 255} becomes
// 0xFFC86432. Each channel must lie within 0 to 255, or it would spill into its neighbours.
uint32_t argb(rgba c)
{
    return static_cast<uint32_t>(c.a) << 24 | static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 |
           static_cast<uint32_t>(c.b);
}

// Drops the alpha byte, so the result always counts as opaque.
rgba unpack(uint32_t p)
{
    return rgba{static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p & 0xFF)};
}

// A row of pixels covering the cases that separate the modes: opaque, alpha just at and just
// below one half, fully transparent but coloured, and a second opaque colour.
const std::vector<rgba> sample = {
    {255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 127}, {10, 20, 30, 0}, {200, 100, 50, 255},
};
// The three channels differ, so a mix-up of red, green and blue shows even where only the
// background is seen.
const rgba background{40, 80, 120};

// What a player sees for one source pixel over the background, by the documented meaning of the
// mode (tint and global alpha applied), before any rounding.
rgba expected(int mode, rgba src, rgba tint, float alpha)
{
    // Applies f to each channel, giving it the tinted source and the background on a scale of 0 to
    // 255, and rounds once at the end. White as tint leaves the source as it is.
    auto mix = [&](auto f) {
        return rgba{static_cast<int>(std::lround(f(src.r * tint.r / 255.0, background.r))),
                    static_cast<int>(std::lround(f(src.g * tint.g / 255.0, background.g))),
                    static_cast<int>(std::lround(f(src.b * tint.b / 255.0, background.b)))};
    };
    double a = src.a / 255.0;
    switch (mode) {
    // Mask is all or nothing: a source alpha of 128 is drawn in full and 127 leaves the
    // background. The global alpha plays no part.
    case platform::blend_mask: return src.a >= 128 ? mix([](double s, double) { return s; }) : background;
    case platform::blend_solid: return mix([](double s, double) { return s; });
    // Source alpha and global alpha multiply. For {0, 255, 0, 128} at alpha 0.6 the weight is
    // about 0.301, so over the background green is 255 * 0.301 + 80 * 0.699, about 133, and the
    // pixel is {28, 133, 84}.
    case platform::blend_alpha: return mix([&](double s, double d) { return s * a * alpha + d * (1 - a * alpha); });
    // The sum stops at 255: full red over the background's 40 would be 295 and gives 255.
    case platform::blend_additive: return mix([&](double s, double d) { return std::min(255.0, d + s * a * alpha); });
    // Multiply takes the same threshold of 128 as mask. {200, 100, 50} over the background gives
    // {31, 31, 24}.
    default: return src.a >= 128 ? mix([](double s, double d) { return s * d / 255.0; }) : background;
    }
}

// Runs on the software renderer and, where EGL works, on the OpenGL one headless.
class drawing : public fixtures::on_each_renderer {
protected:
    fixtures::temp_folder folder;

    void SetUp() override
    {
        on_each_renderer::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked for here
        // before anything is drawn.
        if (IsSkipped())
            return;
        // Fills the buffer with the background, which the expected values take to lie under every
        // draw.
        platform::set_clear_color(background.r, background.g, background.b);
        platform::clear();
    }

    // Makes a picture one pixel high, with one column for each colour, and loads it with the given
    // flags.
    platform::Image picture(const std::vector<rgba>& pixels, int flags)
    {
        std::vector<uint32_t> raw;
        for (const rgba& p : pixels)
            raw.push_back(argb(p));
        // The counter gives each picture of a test a file of its own, so a later one does not
        // overwrite an earlier one.
        std::string path = folder.file(std::to_string(count++).append(".bmp"));
        fixtures::write_bmp(path, static_cast<int>(pixels.size()), 1, raw);
        return platform::load_image(path, flags);
    }

    // Compares the row that starts at x, y and is as long as want. Alpha is not compared.
    static void expect_pixels(int x, int y, const std::vector<rgba>& want, const std::string& what)
    {
        // SDL's blit, whose arithmetic the compositor keeps, divides by 256 instead of 255 and so
        // may land two below.
        const int tolerance = 2;
        std::vector<unsigned> got = platform::read_back_buffer(x, y, static_cast<int>(want.size()), 1);
        for (size_t i = 0; i < want.size(); ++i) {
            rgba g = unpack(got[i]);
            EXPECT_NEAR(g.r, want[i].r, tolerance) << what << ", pixel " << i;
            EXPECT_NEAR(g.g, want[i].g, tolerance) << what << ", pixel " << i;
            EXPECT_NEAR(g.b, want[i].b, tolerance) << what << ", pixel " << i;
        }
    }

private:
    // Starts at 0 in each test, since the test framework builds a new fixture object for each.
    int count = 0;
};

struct blend_case {
    int mode;
    float alpha;
    rgba tint;
};

// Mask appears with alpha 0.3 to show that it ignores global alpha. The tints hold a 0, a middle
// value and 255, so a channel is removed, halved or kept.
const blend_case blend_cases[] = {
    {platform::blend_mask, 1, {255, 255, 255}},        {platform::blend_mask, 0.3f, {255, 255, 255}},
    {platform::blend_solid, 1, {255, 255, 255}},       {platform::blend_alpha, 1, {255, 255, 255}},
    {platform::blend_alpha, 0.6f, {255, 255, 255}},    {platform::blend_additive, 1, {255, 255, 255}},
    {platform::blend_additive, 0.6f, {255, 255, 255}}, {platform::blend_multiply, 1, {255, 255, 255}},
    {platform::blend_solid, 1, {128, 255, 0}},         {platform::blend_mask, 1, {0, 128, 255}},
    {platform::blend_alpha, 0.6f, {128, 255, 0}},
};

TEST_P(drawing, each_blend_mode_gives_its_pixels)
{
    platform::Image img = picture(sample, 0);
    ASSERT_TRUE(img);
    int y = 10;
    // All three settings are made anew for each case, as those of the case before would still
    // hold.
    for (const blend_case& c : blend_cases) {
        platform::set_blend(c.mode);
        platform::set_alpha(c.alpha);
        platform::set_color(c.tint.r, c.tint.g, c.tint.b);
        platform::draw_image(img, 10, static_cast<float>(y));
        std::vector<rgba> want;
        for (const rgba& p : sample)
            want.push_back(expected(c.mode, p, c.tint, c.alpha));
        expect_pixels(10, y, want,
                      "mode " + std::to_string(c.mode) + " alpha " + std::to_string(c.alpha) + " tint " +
                          std::to_string(c.tint.r) + "," + std::to_string(c.tint.g) + "," + std::to_string(c.tint.b));
        // Leaves an untouched row between cases, so the eleven cases use rows 10, 12 and so on to
        // 30.
        y += 2;
    }
}

TEST_P(drawing, opaque_picture_is_drawn_alike_on_every_shortcut)
{
    // Fully opaque pictures take the unblended path in mask and alpha-1 modes; the result must
    // be the same as blending would give.
    const std::vector<rgba> opaque = {{255, 0, 0}, {200, 100, 50}, {1, 2, 3}};
    platform::Image img = picture(opaque, 0);
    for (int mode : {platform::blend_mask, platform::blend_alpha}) {
        // Both modes draw at the same place, and without clearing, the second could pass on pixels
        // left by the first.
        platform::clear();
        platform::set_blend(mode);
        platform::draw_image(img, 0, 0);
        expect_pixels(0, 0, opaque, "mode " + std::to_string(mode));
    }
}

TEST_P(drawing, rectangles_follow_mode_alpha_and_colour)
{
    const rgba colour{200, 100, 50};
    int y = 100;
    for (const blend_case& c : blend_cases) {
        // A rectangle has no picture to tint, so the tinted cases would only repeat the others.
        if (c.tint.r != 255 || c.tint.g != 255 || c.tint.b != 255)
            continue;
        platform::set_blend(c.mode);
        platform::set_alpha(c.alpha);
        platform::set_color(colour.r, colour.g, colour.b);
        platform::fill_rect(10, y, 3, 1);
        // Mask and solid draw shapes opaque; the colour is the shape's own, not a tint.
        float alpha = c.mode == platform::blend_mask ? 1.0f : c.alpha;
        int mode = c.mode == platform::blend_mask ? platform::blend_solid : c.mode;
        rgba want = expected(mode, colour, {255, 255, 255}, alpha);
        // Reads one pixel more on each side, which shows that the rectangle covers exactly columns
        // 10 to 12.
        expect_pixels(9, y, {background, want, want, want, background}, "rect mode " + std::to_string(c.mode));
        y += 2;
    }
}

TEST_P(drawing, line_includes_both_end_pixels)
{
    platform::set_blend(platform::blend_solid);
    platform::set_color(255, 255, 0);
    // From 20 to 24 makes five pixels, not four, and the row read back includes a background pixel
    // at each end.
    platform::draw_line(20, 50, 24, 50);
    const rgba y{255, 255, 0};
    expect_pixels(19, 50, {background, y, y, y, y, y, background}, "line");
    platform::draw_line(30, 60, 30, 60);
    expect_pixels(29, 60, {background, y, background}, "one-pixel line");
}

TEST_P(drawing, clear_ignores_blend_mode)
{
    // Multiply at a low alpha would leave a colour far from {9, 8, 7} if clear took any notice of
    // it.
    platform::set_blend(platform::blend_multiply);
    platform::set_alpha(0.2f);
    platform::set_clear_color(9, 8, 7);
    platform::clear();
    expect_pixels(500, 400, {{9, 8, 7}}, "clear");
}

TEST_P(drawing, masked_picture_drops_only_pure_black)
{
    // Two of the colours are a single step away from black in one channel. Were they dropped as
    // well, the background would show, which is far outside the tolerance.
    const std::vector<rgba> pixels = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {90, 90, 90}};
    // The default flags turn black into the see-through colour, while flags of 0 keep it as an
    // ordinary pixel.
    platform::Image masked = picture(pixels, platform::image_default);
    platform::Image plain = picture(pixels, 0);
    platform::set_blend(platform::blend_mask);
    platform::draw_image(masked, 10, 200);
    platform::draw_image(plain, 10, 201);
    expect_pixels(10, 200, {background, {1, 0, 0}, {0, 0, 1}, {90, 90, 90}}, "masked");
    expect_pixels(10, 201, pixels, "unmasked");
    // Solid ignores the mask: the black shows again.
    platform::set_blend(platform::blend_solid);
    platform::draw_image(masked, 10, 202);
    expect_pixels(10, 202, pixels, "masked, solid");
}

TEST_P(drawing, handle_scale_and_mirroring_place_the_picture)
{
    const std::vector<rgba> pixels = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    platform::Image img = picture(pixels, 0);
    // The handle is the point of the picture that is put at the drawing position: with a handle of
    // 1, drawing at 101 covers 100 to 102.
    platform::set_image_handle(img, 1, 0);
    platform::draw_image(img, 101, 300);  // the handle pixel (green) lands on 101
    expect_pixels(99, 300, {background, pixels[0], pixels[1], pixels[2], background}, "handle");
    platform::set_scale(2, 1);
    // The handle's offset is scaled too: 102 - 1 * 2 = 100, and three pixels of double width cover
    // 100 to 105.
    platform::draw_image(img, 102, 302);  // scaled about the handle: starts at 100
    expect_pixels(99, 302, {background, pixels[0], pixels[0], pixels[1], pixels[1], pixels[2], pixels[2], background},
                  "scaled");
    platform::set_scale(-1, 1);
    // Pixel i lands on column 101 - i, so the first one, red, is now the rightmost.
    platform::draw_image(img, 101, 304);  // mirrored about the handle's left edge: covers 99..101
    expect_pixels(98, 304, {background, pixels[2], pixels[1], pixels[0], background}, "mirrored");
}

TEST_P(drawing, back_buffer_survives_present_and_a_new_window_size)
{
    platform::set_blend(platform::blend_solid);
    platform::set_color(10, 200, 30);
    platform::fill_rect(0, 0, 4, 4);
    // Only the window changes its size: what was drawn before must still be in the back buffer
    // afterwards.
    ASSERT_TRUE(platform::open_display(1000, 600, 0, 60));
    platform::fill_rect(4, 0, 1, 1);  // drawn after the resize, still into the back buffer
    // Column 3 is from before the resize, column 4 from after it, and column 5 was never drawn on.
    expect_pixels(3, 0, {{10, 200, 30}, {10, 200, 30}, background}, "after the resize");
    platform::present();
    platform::present();
    EXPECT_EQ(platform::presented_frames(), 2);
    expect_pixels(3, 0, {{10, 200, 30}, {10, 200, 30}, background}, "after presents");
    std::string shot = folder.file("frame.png");
    EXPECT_TRUE(platform::save_screenshot(shot));
    platform::Image back = platform::load_image(shot, 0);
    ASSERT_TRUE(back);
    // The screenshot has the size of the back buffer, 1024 by 768, and not that of the 1000 by 600
    // window.
    EXPECT_EQ(platform::image_width(back), 1024);
    EXPECT_EQ(platform::image_height(back), 768);
}

// The renderer's name becomes the end of the test's name, so a new value must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(renderers, drawing, testing::Values("dummy", "offscreen"),
                         [](const auto& case_info) { return std::string(case_info.param); });

}  // namespace
