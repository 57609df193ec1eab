/*
 * Builds each button as one ready picture, keeps it in button_store, and draws and hit-tests the
 * buttons page by page. add_button composes the bar in the back buffer through build_picture, so
 * the graphics, app.data_dir and app.font_arial24 must be ready before its first call.
 * draw_buttons and pressed_button walk the same table with the same test of active and program, so
 * a button that is not drawn for a page cannot be pressed there either.
 */
#include "presentation/buttons.h"

#include "core/helpers.h"
#include "core/state.h"
#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "platform/input/events.h"
#include "platform/pictures/image.h"
#include "platform/system/clock.h"
#include "presentation/sound.h"

button_state button_store;

namespace {

// The caption's place on the bar and its colour.
constexpr int caption_top = 4;
constexpr platform::rgb_color caption_color{255, 255, 128};
// The pressed look: a dark bed, the bar shrunk into it by this much on every side, held a while.
constexpr platform::rgb_color bed_color{8, 8, 8};
constexpr int press_inset = 2;
constexpr int press_hold_ms = 200;

// Runs from the first add_button. It also empties the table, so running it again later would drop
// the buttons already registered.
void load_pieces()
{
    button_store.button_left = platform::load_image(app.data_dir + "images/buttons/left.png", 0);
    button_store.button_middle = platform::load_image(app.data_dir + "images/buttons/1.png", 0);
    button_store.button_right = platform::load_image(app.data_dir + "images/buttons/right.png", 0);
    button_store.buttons.fill(button_type{});
    button_store.button_count = 0;
    button_store.pieces_loaded = true;
}

// Draws the bar in the back buffer's top-left corner and keeps that corner as a picture. The
// screen's next full frame covers the corner again.
platform::Image build_picture(const std::string& caption)
{
    // Measured in the current font, which is why add_button selects the font before it calls here.
    const int w = platform::text_width(caption);
    const int left_w = platform::image_width(button_store.button_left);
    const int saved_blend = platform::get_blend();
    platform::draw_image(button_store.button_left, 0, 0);
    // The middle piece is repeated at each pixel, both ends included. With left_w 12 and w 100 it
    // is drawn 101 times, at 12 to 112, and the right piece then goes over the last of them at
    // 112.
    for (int i = 0; i <= w; ++i)
        platform::draw_image(button_store.button_middle, static_cast<float>(left_w + i), 0);
    platform::set_color(caption_color.r, caption_color.g, caption_color.b);
    platform::set_blend(platform::blend_alpha);
    platform::draw_text(caption, left_w, caption_top);
    platform::set_blend(saved_blend);
    platform::set_color(255, 255, 255);
    platform::draw_image(button_store.button_right, static_cast<float>(left_w + w), 0);
    // The middle piece alone sets the height, so anything of the end pieces below it is not
    // copied.
    const int width = left_w + w + platform::image_width(button_store.button_right);
    const int height = platform::image_height(button_store.button_middle);
    platform::Image img = platform::create_image(width, height, 1, platform::image_default);
    platform::copy_to_image(0, 0, width, height, img);
    return img;
}

void show_pressed(const button_type& b)
{
    const int w = platform::image_width(b.img), h = platform::image_height(b.img);
    platform::set_color(bed_color.r, bed_color.g, bed_color.b);
    platform::fill_rect(b.x1, b.y1, w, h);
    platform::set_color(255, 255, 255);
    if (w > 0 && h > 0) {
        // Shrinks the bar by the inset on both sides. A bar 200 wide is scaled by 196/200 = 0.98
        // and drawn 2 to the right, which leaves 2 pixels of bed at either edge. The test above
        // keeps an empty picture from dividing by zero.
        platform::set_scale(static_cast<float>(w - 2 * press_inset) / static_cast<float>(w),
                            static_cast<float>(h - 2 * press_inset) / static_cast<float>(h));
        platform::draw_image(b.img, static_cast<float>(b.x1 + press_inset), static_cast<float>(b.y1 + press_inset));
        platform::set_scale(1, 1);
    }
    platform::present();
    platform::sleep_ms(press_hold_ms);
    platform::present();
    // What came while the press showed would otherwise land on the screen the button leads to.
    platform::drop_input_of_blocking_frames();
}

}  // namespace

void add_button(const std::string& program, const std::string& name, const std::string& caption, int x, int y,
                int active, int centred)
{
    platform::set_font(app.font_arial24);
    const std::string& text = caption.empty() ? name : caption;
    if (!button_store.pieces_loaded)
        load_pieces();
    // The array has one slot more than max_buttons, so this test only protects the write below.
    // The limit itself is enforced after the count goes up: the 31st button fits the array but
    // makes the count 31.
    if (button_store.button_count >= static_cast<int>(button_store.buttons.size()))
        fatal_error("need more buttons");

    button_type b;
    b.program = program;
    b.name = name;
    b.img = build_picture(text);
    const int width = platform::image_width(b.img);
    if (centred) {
        // Halving drops the odd pixel, and x2 takes it back. A width of 101 centred on 400 gives
        // 350 to 451, still 101 apart.
        b.x1 = x - width / 2;
        b.x2 = x + width - width / 2;
    } else {
        b.x1 = x;
        b.x2 = x + width;
    }
    b.y1 = y;
    b.y2 = y + platform::image_height(b.img);
    b.active = active;

    button_store.buttons[static_cast<size_t>(button_store.button_count)] = b;
    button_store.button_count += 1;
    if (button_store.button_count > max_buttons)
        fatal_error("need more buttons");
}

void draw_buttons(const std::string& program)
{
    for (int i = 0; i < button_store.button_count; ++i) {
        const button_type& b = button_store.buttons[static_cast<size_t>(i)];
        if (b.active == 1 && b.program == program)
            platform::draw_image(b.img, static_cast<float>(b.x1), static_cast<float>(b.y1));
    }
}

std::string pressed_button(const std::string& program)
{
    // Only the pointer's position is tested, not whether the mouse was clicked; that is for the
    // caller to know. Where bars overlap, the one registered first answers.
    for (int i = 0; i < button_store.button_count; ++i) {
        const button_type& b = button_store.buttons[static_cast<size_t>(i)];
        if (b.active != 1 || b.program != program || !mouse_in_rect(b.x1, b.y1, b.x2, b.y2))
            continue;
        // Blocks for the whole hold, so the click sounds after the bar has been shown pressed.
        show_pressed(b);
        play_click();
        return b.name;
    }
    return "";
}
