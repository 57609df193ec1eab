/*
 * Draws message boxes, text pages and demo notices, then reads the back buffer to check what
 * landed there. Two tests call the drawing functions directly on a black screen and also check the
 * blend and colour left selected. The last one runs whole passes for demo pages 0 and 1, and draws
 * pages 2 and 3 itself over the backdrop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_loop.h"
#include "core/state.h"
#include "core/world_records.h"
#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "platform/pictures/image.h"
#include "presentation/page_test_support.h"
#include "presentation/text_pages.h"
#include "presentation/text_test_support.h"
#include "screens/title_icons.h"
#include "world/scene_model.h"

namespace {

// The mask drops the top byte, so the result compares directly with a 0xRRGGBB value.
unsigned rgb_at(int x, int y) { return platform::read_back_buffer(x, y, 1, 1)[0] & 0xFFFFFFu; }

class text_pages_screen : public game_test {
protected:
    // Clearing to black makes an untouched pixel read 0, which the checks just outside the frame
    // rely on.
    void SetUp() override
    {
        game_test::SetUp();
        load_content();
        platform::set_clear_color(0, 0, 0);
        platform::clear();
    }
};

TEST_F(text_pages_screen, a_message_box_is_framed_in_the_current_colour_around_its_fill)
{
    platform::set_font(app.font_arial24);
    const int m = platform::text_height("M");
    platform::set_blend(platform::blend_mask);
    platform::set_color(255, 0, 0);
    draw_message_box({"Two lines", "", "of text"}, 512, 384, 300, 0, 0, 128);
    // Two text lines of height m, plus half a line for the empty string between them.
    const int h = 2 * m + m / 2;
    // The frame is 322 pixels wide for a box width of 300: its columns run from 512 - 150 - 11 =
    // 351 to 351 + 321 = 672, so 350 and 673 must still be black.
    const int left = 512 - 150 - 11, top = 384 - h / 2 - 6;
    EXPECT_EQ(rgb_at(left, top), 0xFF0000u) << "the frame's corner";
    EXPECT_EQ(rgb_at(left + 300 + 21, top + h + 16), 0xFF0000u) << "the opposite corner";
    EXPECT_EQ(rgb_at(left - 1, top), 0u) << "left of the frame";
    EXPECT_EQ(rgb_at(left + 300 + 22, top), 0u) << "right of the frame";
    EXPECT_EQ(rgb_at(left + 1, top + 1), 0x000080u) << "inside the frame";
    EXPECT_GT(pixels_near(left, top + 2, 322, h + 12, 255, 0, 0, 40), 50) << "the text in the frame's colour";
    EXPECT_EQ(platform::get_blend(), platform::blend_mask);
    const platform::rgb_color c = platform::get_color();
    EXPECT_TRUE(c.r == 255 && c.g == 0 && c.b == 0) << "the frame's colour stays selected";
}

TEST_F(text_pages_screen, a_page_is_drawn_in_its_colour_and_leaves_the_blend_and_white_behind)
{
    write_page_file(save_path("page.txt"), {"Some words on a page"});
    platform::set_font(app.font_tahoma40);
    platform::set_blend(platform::blend_mask);
    // A colour that is neither the page's nor white, so the white found afterwards must come from
    // draw_page.
    platform::set_color(10, 20, 30);
    draw_page(save_path("page.txt"), 55, 50, 414, 652, 550, nullptr, 255, 255, 192, 1);
    EXPECT_GT(pixels_near(55, 50, 414, 100, 255, 255, 192, 10), 200);
    // The single line has to fit in rows 50 to 149; a wrapped second line would show up from row
    // 150 on.
    EXPECT_EQ(pixels_near(55, 150, 414, 500, 255, 255, 192, 60), 0) << "one line only";
    EXPECT_EQ(platform::get_blend(), platform::blend_mask);
    const platform::rgb_color c = platform::get_color();
    // The sum reaches 765 only when all three channels are 255.
    EXPECT_EQ(c.r + c.g + c.b, 3 * 255);
}

// The demo notices over what lies behind them where the game shows them.
TEST_F(text_pages_screen, the_demo_notices_show_over_their_backdrops)
{
    app.background_image = platform::load_image(app.data_dir + "images/title/bgd.png", 0);

    app.music_option = 0;
    app.screen = "title";
    run_pass();
    title_icons.title_alpha = 0.99f;
    run_pass();
    EXPECT_GT(pixels_near(0, 480, 1024, 288, 255, 255, 192, 10), 500) << "demo page 0 over the title";
    keep_screenshot("demo0");

    app.screen = "scene";
    go_to_scene(32);
    run_pass();
    EXPECT_GT(pixels_near(0, 190, 1024, 330, 255, 255, 192, 10), 500) << "demo page 1 over scene 32";
    keep_screenshot("demo1");

    // The books draw their own grid; the notice over the plain backdrop is what matters here.
    for (int n : {2, 3}) {
        platform::clear();
        platform::draw_image(app.background_image, 0, 0);
        draw_demo_page(n);
        platform::present();
        EXPECT_GT(pixels_near(0, 190, 1024, 330, 255, 255, 192, 10), 500) << "demo page " << n;
        keep_screenshot("demo" + std::to_string(n));
    }
}

}  // namespace
