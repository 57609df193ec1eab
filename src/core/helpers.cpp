/*
 * Shared helpers for the screens: pointer tests, centred text, the status box and the fatal exit.
 * The rectangle tests use the position stored in `app`, while the picture tests ask the platform
 * for the pointer and compare pixels through `app.hit_mask`.
 */
#include "core/helpers.h"

#include <cstdio>

#include "core/minigames.h"
#include "core/state.h"
#include "platform/display/display.h"
#include "platform/display/display_loss.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "platform/input/events.h"
#include "platform/pictures/image.h"
#include "platform/system/system.h"

// Both edges count as inside: x1 = 10 and x2 = 20 cover 11 pixels.
bool mouse_in_rect(int x1, int y1, int x2, int y2)
{
    return app.mouse_x >= x1 && app.mouse_x <= x2 && app.mouse_y >= y1 && app.mouse_y <= y2;
}

bool mouse_in_area(const screen_area& a) { return mouse_in_rect(a.x1, a.y1, a.x2, a.y2); }

bool over_picture(const platform::Image& picture, int x, int y, int frame)
{
    return over_picture_at(picture, x, y, frame, platform::pointer_x(), platform::pointer_y());
}

bool over_picture_at(const platform::Image& picture, int x, int y, int frame, int px, int py)
{
    return platform::images_overlap(picture, static_cast<float>(x), static_cast<float>(y), frame, app.hit_mask,
                                    static_cast<float>(px), static_cast<float>(py), 0);
}

// A piece being carried takes precedence over the icon, even with the pointer on it. Without a
// current mini-game, or with one that has no `piece_carried`, the picture alone decides.
bool over_corner_icon()
{
    const minigame_type* m = current_minigame();
    if (m && m->piece_carried && m->piece_carried())
        return false;
    return over_picture(app.player_icon.img, app.player_icon.x1, app.player_icon.y1, 0);
}

void draw_centred_text(const std::string& text, int x, int y, bool centre_x, bool centre_y)
{
    if (centre_x)
        x -= platform::text_width(text) / 2;
    if (centre_y)
        y -= platform::text_height(text) / 2;
    platform::draw_text(text, x, y);
}

void draw_status_box(const std::string& text)
{
    // An empty text means the current status message.
    const std::string& t = text.empty() ? app.status_message : text;
    // Only the blend mode is put back. Alpha ends at 1 and the colour at white whatever they were
    // before, and the font stays `font_arial24`.
    const int saved_blend = platform::get_blend();
    platform::set_font(app.font_arial24);
    const int w = platform::text_width(t), h = platform::text_height(t);
    const int sw = platform::graphics_width(), sh = platform::graphics_height();
    // The box leaves 12 pixels around the text: 200 wide on a 1024 screen gives bx = 400 and a box
    // 224 wide. The inner fill, 2 pixels in on each side, leaves the darker border.
    const int bx = sw / 2 - w / 2 - 12, by = sh / 2 - h / 2 - 12;
    platform::set_blend(platform::blend_alpha);
    platform::set_alpha(0.5f);
    platform::set_color(64, 64, 255);
    platform::fill_rect(bx, by, w + 24, h + 24);
    platform::set_color(0, 255, 255);
    platform::fill_rect(bx + 2, by + 2, w + 20, h + 20);
    platform::set_alpha(1.0f);
    platform::set_color(0, 0, 0);
    // The black copy, one pixel right and down, must come first to lie under the light text as its
    // shadow.
    draw_centred_text(t, sw / 2 + 1, by + h / 2 + 13, true, true);
    platform::set_color(255, 255, 192);
    draw_centred_text(t, sw / 2, by + h / 2 + 12, true, true);
    platform::set_color(255, 255, 255);
    platform::set_blend(saved_blend);
}

void show_message_now(const std::string& text)
{
    draw_status_box(text);
    platform::present();
    // Drawn again after presenting, so that the frame now being built holds the box too.
    draw_status_box(text);
}

std::string picture_error(const std::string& name, const std::string& refusal, const std::string& missing)
{
    // `missing` must bring its own trailing space, as the name follows it directly.
    return refusal.empty() ? missing + name : "Can't read " + name + ": " + refusal;
}

void fatal_error(const std::string& message)
{
    // With the display gone the message can only be written, and the program must end at once.
    if (platform::display_lost()) {
        std::fprintf(stderr, "%s: %s\n", window_title, message.c_str());
        platform::end_at_once(exit_fatal);
    }
    // The message gets a small window in place of the game's display, with the system pointer
    // visible before the box waits for an answer.
    platform::open_display(800, 600, 0, 60);
    platform::show_system_pointer();
    platform::message_box(window_title, message);
    platform::exit_program(exit_fatal);
}
