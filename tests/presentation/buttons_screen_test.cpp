/*
 * Checks how buttons are built, drawn, hit and pressed, mostly by reading pixels back from the
 * back buffer. All tests but the last build bars from three pieces of known colours, cut so that
 * the whole bar has a chosen width. add_button joins the pieces into one picture and stores its
 * bounds, and pressed_button matches the mouse position in app against those bounds. Frame count,
 * simulated clock and sound log show what a press does besides. Fonts and pieces must be in place
 * before add_button is called.
 */
#include <string>
#include <vector>

#include "core/helpers.h"
#include "core/state.h"
#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "platform/pictures/image.h"
#include "platform/sound/audio.h"
#include "platform/system/clock.h"
#include "platform/system/system.h"
#include "presentation/buttons.h"
#include "support/game/game_fixture.h"

namespace {

// The three pieces differ in their strongest channel, so one pixel tells which piece it came from.
// No channel exceeds 200, which keeps them apart from the caption's light yellow.
constexpr unsigned left_rgb = 0xc83c3c, middle_rgb = 0x3cc83c, right_rgb = 0x3c3cc8, bed_rgb = 0x080808;
constexpr int piece_h = 40, left_w = 10;
// A row of the bar below its caption.
constexpr int plain_row = 38;

// Fills the top left of the back buffer and copies it off, so whatever stood there is lost and the
// caller has to clear. The colour is split by shifts: 0xc83c3c gives 200, 60, 60. White and the
// mask blend are set for what follows.
platform::Image solid_picture(int w, int h, unsigned rgb)
{
    platform::set_blend(platform::blend_solid);
    platform::set_color(static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xff), static_cast<int>(rgb & 0xff));
    platform::fill_rect(0, 0, w, h);
    platform::set_color(255, 255, 255);
    platform::set_blend(platform::blend_mask);
    platform::Image img = platform::create_image(w, h, 1, 0);
    platform::copy_to_image(0, 0, w, h, img);
    return img;
}

unsigned pixel(int x, int y) { return platform::read_back_buffer(x, y, 1, 1)[0] & 0xffffffu; }

class buttons_test : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        load_fonts();
    }
    void load_fonts()
    {
        app.font_arial20 = platform::load_font(app.data_dir + "fonts/Arial.ttf", 20);
        app.font_arial24 = platform::load_font(app.data_dir + "fonts/Arial.ttf", 24);
        ASSERT_TRUE(app.font_arial24 && app.font_arial20);
    }
    // Pieces of known colours, the right one wide enough to make the whole bar `width` wide.
    void use_pieces_for(const std::string& caption, int width)
    {
        // text_width measures in the current font, so the font has to be set first. For width 101
        // the right piece gets 101 - 10 less the caption's width.
        platform::set_font(app.font_arial24);
        const int right_w = width - left_w - platform::text_width(caption);
        ASSERT_GT(right_w, 0);
        button_store.button_left = solid_picture(left_w, piece_h, left_rgb);
        button_store.button_middle = solid_picture(1, piece_h, middle_rgb);
        button_store.button_right = solid_picture(right_w, piece_h, right_rgb);
        // Marks the pieces as present, so that add_button uses these and not the pictures from the
        // content folder.
        button_store.pieces_loaded = true;
        platform::set_clear_color(0, 0, 0);
        platform::clear();
    }
    const button_type& last() const { return button_store.buttons[static_cast<size_t>(button_store.button_count - 1)]; }
    void point_at(int x, int y)
    {
        app.mouse_x = x;
        app.mouse_y = y;
    }
};

}  // namespace

TEST_F(buttons_test, a_centred_button_spans_its_width_around_the_centre)
{
    struct placing {
        int width, x, centred, x1, x2;
    };
    // A centred x1 is x - width / 2 in whole numbers: 512 - 101 / 2 = 462, and 0 - 57 / 2 = -28,
    // so a bar may start off screen. x2 is x1 + width, one past the last column of the picture.
    const placing cases[] = {
        {101, 512, 1, 462, 563},
        {100, 512, 1, 462, 562},
        {101, 512, 0, 512, 613},
        {57, 0, 1, -28, 29},
    };
    for (const placing& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.centred ? " centred" : " left"));
        // Each case starts with no buttons. Data folder and fonts are set again after the reset,
        // before the pieces are measured.
        reset_game_state();
        app.data_dir = content_dir();
        load_fonts();
        use_pieces_for("Go", c.width);
        add_button("intro", "go", "Go", c.x, 300, 1, c.centred);
        ASSERT_EQ(button_store.button_count, 1);
        EXPECT_EQ(platform::image_width(last().img), c.width);
        EXPECT_EQ(platform::image_height(last().img), piece_h);
        EXPECT_EQ(last().x1, c.x1);
        EXPECT_EQ(last().x2, c.x2);
        EXPECT_EQ(last().y1, 300);
        EXPECT_EQ(last().y2, 300 + piece_h);
        EXPECT_EQ(last().program, "intro");
        EXPECT_EQ(last().name, "go");
        EXPECT_EQ(last().active, 1);
    }
}

TEST_F(buttons_test, the_bar_is_the_left_cap_a_slice_per_caption_pixel_and_the_right_cap)
{
    const std::string caption = "Next page";
    use_pieces_for(caption, 160);
    const int w = platform::text_width(caption);
    // A different font and blend go in, so the checks below show that add_button switches to
    // font_arial24 and leaves the caller's blend standing.
    platform::set_font(app.font_arial20);
    platform::set_blend(platform::blend_solid);
    add_button("intro", "next", caption, 100, 200, 1, 0);
    EXPECT_EQ(platform::current_font(), app.font_arial24);
    EXPECT_EQ(platform::get_blend(), platform::blend_solid);
    const platform::rgb_color colour = platform::get_color();
    EXPECT_EQ(colour.r + colour.g + colour.b, 3 * 255);
    platform::set_blend(platform::blend_mask);

    platform::clear();
    draw_buttons("intro");
    for (int x = 0; x < 160; ++x) {
        // The caption is w pixels wide and the middle piece one pixel, so columns 10 to 10 + w - 1
        // are middle slices.
        const unsigned want = x < left_w ? left_rgb : x < left_w + w ? middle_rgb : right_rgb;
        EXPECT_EQ(pixel(100 + x, 200 + plain_row), want) << "column " << x;
    }
    // The caption, in light yellow, begins at the end of the left cap, four pixels down.
    const std::vector<unsigned> text = platform::read_back_buffer(100, 200, 160, piece_h);
    // 1000 lies beyond the bar, so the upper bound on first_column also fails when nothing yellow
    // is found.
    int yellow = 0, first_column = 1000, first_row = 1000;
    for (int y = 0; y < piece_h; ++y)
        for (int x = 0; x < 160; ++x) {
            const unsigned p = text[static_cast<size_t>(y * 160 + x)];
            // Strictly over 200 in red and green: the left piece's red and the middle's green are
            // exactly 200 and do not count.
            if (((p >> 16) & 0xff) > 200 && ((p >> 8) & 0xff) > 200) {
                ++yellow;
                first_column = std::min(first_column, x);
                first_row = std::min(first_row, y);
            }
        }
    EXPECT_GT(yellow, 50);
    EXPECT_GE(first_column, left_w);
    EXPECT_LE(first_column, left_w + 4);
    EXPECT_GE(first_row, 4);
}

TEST_F(buttons_test, an_empty_caption_shows_the_name)
{
    use_pieces_for("continue", 140);
    add_button("intro", "continue", "", 512, 700, 1, 1);
    // Were the empty caption drawn as it is, the bar would be narrower by the width of "continue".
    EXPECT_EQ(platform::image_width(last().img), 140);
}

TEST_F(buttons_test, the_bounds_are_inclusive)
{
    use_pieces_for("Go", 101);
    add_button("mancala", "go", "Go", 512, 300, 1, 1);
    const button_type b = last();
    struct probe {
        int x, y;
        bool pressed;
    };
    // x2 is 563 while the picture's last column is 562, so the pressable area reaches one pixel
    // past the picture, right and below.
    const probe cases[] = {
        {b.x1, b.y1, true},     {b.x2, b.y2, true},     {b.x2, b.y1, true},
        {b.x1, b.y2, true},     {512, 320, true},       {b.x2 + 1, 320, false},
        {b.x1 - 1, 320, false}, {512, b.y2 + 1, false}, {512, b.y1 - 1, false},
    };
    for (const probe& c : cases) {
        point_at(c.x, c.y);
        EXPECT_EQ(pressed_button("mancala"), c.pressed ? "go" : "") << c.x << "," << c.y;
    }
}

TEST_F(buttons_test, each_page_sees_only_its_own_buttons)
{
    use_pieces_for("Go", 101);
    add_button("intro", "continue", "Go", 512, 300, 1, 1);
    add_button("mancala", "New round", "Go", 512, 300, 1, 1);
    // The three buttons share one place, so page name and active flag alone decide which is found.
    add_button("mancala", "hidden", "Go", 512, 300, 0, 1);
    point_at(512, 310);
    EXPECT_EQ(pressed_button("intro"), "continue");
    EXPECT_EQ(pressed_button("mancala"), "New round");
    EXPECT_EQ(pressed_button("title"), "");

    // Drawing a page without active buttons of its own leaves the frame alone.
    platform::set_clear_color(20, 20, 20);
    platform::clear();
    draw_buttons("title");
    EXPECT_EQ(pixel(512, 300 + plain_row), 0x141414u);
    draw_buttons("mancala");
    EXPECT_EQ(pixel(462, 300 + plain_row), left_rgb);
    // Only the first active button under the pointer counts; an inactive one never does.
    button_store.buttons[1].active = 0;
    EXPECT_EQ(pressed_button("mancala"), "");
}

TEST_F(buttons_test, a_click_beside_every_button_shows_nothing_and_plays_nothing)
{
    use_pieces_for("Go", 101);
    add_button("intro", "a", "Go", 200, 100, 1, 0);
    add_button("intro", "b", "Go", 600, 500, 1, 1);
    platform::set_clear_color(20, 20, 20);
    platform::clear();
    const std::vector<unsigned> before = platform::read_back_buffer(0, 0, 1024, 768);
    const long frames = platform::presented_frames();
    const int ms = platform::millisecs();
    // Points just outside the bounds: the first bar spans 200 to 301 across, the second 500 to 540
    // down.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{199, 120}, {302, 120}, {600, 499}, {600, 541}, {0, 0}}) {
        point_at(x, y);
        EXPECT_EQ(pressed_button("intro"), "") << x << "," << y;
    }
    EXPECT_EQ(platform::read_back_buffer(0, 0, 1024, 768), before);
    EXPECT_EQ(platform::presented_frames(), frames);
    EXPECT_EQ(platform::millisecs(), ms);
    EXPECT_TRUE(platform::audio_log().empty());
}

TEST_F(buttons_test, a_press_shows_the_bar_sunk_in_a_dark_bed_for_200_ms_then_clicks)
{
    use_pieces_for("Go", 101);
    add_button("intro", "go", "Go", 512, 300, 1, 1);
    const button_type b = last();
    platform::set_clear_color(20, 20, 20);
    platform::clear();
    draw_buttons("intro");
    point_at(b.x2, b.y2);
    app.left_click = 1;
    const long frames = platform::presented_frames();
    const int ms = platform::millisecs();

    EXPECT_EQ(pressed_button("intro"), "go");
    EXPECT_EQ(app.left_click, 1) << "the caller takes the click";
    EXPECT_EQ(platform::presented_frames(), frames + 2);
    EXPECT_EQ(platform::millisecs(), ms + 200);
    const auto& log = platform::audio_log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].op, "play");
    EXPECT_EQ(log[0].frame, frames + 2) << "the click follows the pressed look";
    EXPECT_EQ(log[0].path, app.data_dir + "sound/click.ogg");

    // The frame on screen: a two-pixel dark rim round the shrunk bar.
    const int y = b.y1 + piece_h / 2;
    for (auto [px, py] : std::vector<std::pair<int, int>>{
             {b.x1, y}, {b.x1 + 1, y}, {b.x1 + 100, y}, {b.x1 + 99, y}, {512, b.y1}, {512, b.y1 + piece_h - 1}})
        EXPECT_EQ(pixel(px, py), bed_rgb) << px << "," << py;
    // Less two pixels at each side, the 101 columns become 97, from x1 + 2 to x1 + 98.
    EXPECT_EQ(pixel(b.x1 + 4, y), left_rgb);
    EXPECT_EQ(pixel(b.x1 + 97, y), right_rgb);
    EXPECT_EQ(pixel(b.x1 - 1, y), 0x141414u);
    EXPECT_EQ(pixel(b.x1 + 101, y), 0x141414u);
    // Shrunk, not moved: the cap still ends about where it did.
    EXPECT_EQ(pixel(b.x1 + left_w - 2, y), left_rgb);
    // Forty rows shrink to 36, which puts row 38 at about 2 + 38 * 0.9 = 36, still below the
    // caption.
    EXPECT_EQ(pixel(b.x1 + left_w + 4, b.y1 + plain_row - 2), middle_rgb);
}

TEST_F(buttons_test, the_thirty_first_button_is_fatal)
{
    use_pieces_for("Go", 101);
    for (int i = 0; i < max_buttons; ++i)
        add_button("intro", "b" + std::to_string(i), "Go", 10, 10, 1, 0);
    EXPECT_EQ(button_store.button_count, max_buttons);
    ::testing::internal::CaptureStderr();
    // Stays -1 if add_button returns without throwing; the exit reaches the test as a program_exit
    // exception.
    int status = -1;
    try {
        add_button("intro", "one too many", "Go", 10, 10, 1, 0);
    } catch (const platform::program_exit& e) {
        status = e.status;
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, exit_fatal);
    EXPECT_NE(said.find("need more buttons"), std::string::npos) << said;
}

TEST_F(buttons_test, the_content_pieces_make_a_bar_as_high_as_the_middle_slice)
{
    add_button("intro", "continue", "", 512, 700, 1, 1);
    const platform::Image left = platform::load_image(app.data_dir + "images/buttons/left.png", 0);
    const platform::Image middle = platform::load_image(app.data_dir + "images/buttons/1.png", 0);
    const platform::Image right = platform::load_image(app.data_dir + "images/buttons/right.png", 0);
    ASSERT_TRUE(left && middle && right);
    // Measuring the name relies on add_button having left font_arial24 current.
    const int width = platform::image_width(left) + platform::text_width("continue") + platform::image_width(right);
    EXPECT_EQ(platform::image_width(last().img), width);
    EXPECT_EQ(platform::image_height(last().img), platform::image_height(middle));
    EXPECT_EQ(last().x1, 512 - width / 2);
}
