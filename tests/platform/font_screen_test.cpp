/*
 * Checks text measuring and drawing with a real font by reading pixels back from the back buffer
 * and by counting rasterisations. The fixture starts the platform, loads the font, makes it
 * current and clears to a known colour, so a pixel that differs from that colour was drawn by the
 * test. Without the font file the tests are skipped.
 */
#include "platform/drawing/font.h"

#include <filesystem>
#include <set>

#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/fixtures.h"

namespace {

// Shipped by the same package the game's "fonts/Tahoma.ttf" is copied from.
const char* const face_path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Opaque form of the clear colour set in SetUp; the two must be changed together.
constexpr unsigned background = 0xFF102030;

class text : public fixtures::simulated_platform {
protected:
    void SetUp() override
    {
        simulated_platform::SetUp();
        // A skip or a failed ASSERT in SetUp keeps the test body from running, so the tests can
        // take the font for granted.
        if (!std::filesystem::exists(face_path))
            GTEST_SKIP() << "no DejaVu Sans (fonts-dejavu-core)";
        font = platform::load_font(face_path, 24);
        ASSERT_TRUE(font);
        platform::set_font(font);
        platform::set_clear_color(0x10, 0x20, 0x30);
        platform::clear();
    }
    // Kept here so that a test which takes the current font away can set it again.
    platform::Font font;
};

TEST_F(text, sizes_grow_with_the_text_and_the_height_is_the_lines)
{
    EXPECT_EQ(platform::text_width(""), 0);
    int one = platform::text_width("M");
    EXPECT_GT(one, 5);
    EXPECT_GT(platform::text_width("MM"), one);
    EXPECT_GE(platform::text_height("a"), 24);
    // The height is that of the line, not of the glyphs: an accented capital and descenders add
    // nothing, and even the empty string, with width 0, has it. The escape ends before the g,
    // which is no hex digit.
    EXPECT_EQ(platform::text_height("a"), platform::text_height("\xC9gypt"));
    EXPECT_EQ(platform::text_height(""), platform::text_height("a"));
    platform::Font bigger = platform::load_font(face_path, 48);
    platform::set_font(bigger);
    EXPECT_GT(platform::text_width("M"), one);
    EXPECT_FALSE(platform::load_font("/nonexistent/font.ttf", 20));
}

TEST_F(text, drawn_text_covers_its_box_in_the_colour)
{
    platform::set_blend(platform::blend_alpha);
    platform::set_color(255, 0, 0);
    platform::draw_text("HH", 100, 100);
    int w = platform::text_width("HH"), h = platform::text_height("HH");
    std::vector<unsigned> box = platform::read_back_buffer(100, 100, w, h);
    int red = 0;
    for (unsigned p : box) {
        // Blending pure red over the background can only move green from 0x20 towards 0. Red rises
        // from 0x10 towards 0xFF, so values above 0xF0 mark pixels the glyphs cover almost fully.
        EXPECT_LE(p >> 8 & 0xFF, 0x20u) << "tinted red: green never rises";
        if ((p >> 16 & 0xFF) > 0xF0)
            ++red;
    }
    EXPECT_GT(red, 20);
    // Nothing outside the box.
    for (unsigned p : platform::read_back_buffer(100 + w, 100, 10, h))
        EXPECT_EQ(p, background);
    for (unsigned p : platform::read_back_buffer(100, 100 + h, w, 4))
        EXPECT_EQ(p, background);
}

TEST_F(text, mask_mode_draws_glyphs_without_in_between_shades)
{
    platform::set_blend(platform::blend_mask);
    platform::set_color(255, 255, 0);
    platform::draw_text("Sage", 10, 10);
    std::set<unsigned> seen;
    for (unsigned p : platform::read_back_buffer(10, 10, platform::text_width("Sage"), platform::text_height("Sage")))
        seen.insert(p);
    // Exactly two colours may appear, the background and opaque yellow; a smoothed glyph edge
    // would add a third.
    EXPECT_EQ(seen, (std::set<unsigned>{background, 0xFFFFFF00}));
}

TEST_F(text, each_string_is_rasterised_once)
{
    // The counter is compared with its value here, not with 0. Ten draws of two strings then cost
    // two rasterisations.
    long before = platform::text_rasterisations();
    for (int pass = 0; pass < 5; ++pass) {
        platform::draw_text("Game Book", 0, 0);
        platform::draw_text("Puzzle Book", 0, 40);
    }
    EXPECT_EQ(platform::text_rasterisations() - before, 2);
    // Same file and size but a new font object, so the text cached for the old one is not used.
    platform::set_font(platform::load_font(face_path, 24));  // another font: its own rasterisation
    platform::draw_text("Game Book", 0, 0);
    EXPECT_EQ(platform::text_rasterisations() - before, 3);
    // The cache is bounded yet keeps working once it was cleared.
    for (int i = 0; i < 1500; ++i)
        platform::draw_text(std::to_string(i), 0, 0);
    long after_flood = platform::text_rasterisations();
    platform::draw_text("Game Book", 0, 0);
    platform::draw_text("Game Book", 0, 0);
    // The flood may or may not have pushed this string out, so the first draw may cost one
    // rasterisation; the second must find it cached.
    EXPECT_LE(platform::text_rasterisations() - after_flood, 1);
}

TEST_F(text, nothing_is_drawn_without_a_font_or_text)
{
    platform::set_font(nullptr);
    EXPECT_EQ(platform::text_width("x"), 0);
    platform::draw_text("x", 0, 0);
    platform::set_font(font);
    platform::draw_text("", 0, 0);
    for (unsigned p : platform::read_back_buffer(0, 0, 30, 30))
        EXPECT_EQ(p, background);
}

}  // namespace
