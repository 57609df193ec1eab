/*
 * Draws shadowed text, a boxed label, an outline and the win-count picture straight into the
 * current frame. What the functions share is the drawing layer's own state of font, colour, alpha
 * and blend mode. Those that change the blend mode put the caller's back, but alpha is set to 1,
 * not to what it was. Only draw_score keeps anything between calls: its pictures, in text_helpers.
 */
#include "presentation/text_helpers.h"

#include <algorithm>

#include "core/helpers.h"
#include "core/state.h"
#include "core/world_records.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "platform/pictures/image.h"

text_helper_state text_helpers;

namespace {

constexpr int shadow_offset = 2;
constexpr float shadow_alpha = 0.5f;
constexpr platform::rgb_color shadow_color{8, 8, 8};

// The label's box: an outer rim and a lighter inner fill, both half see-through.
constexpr int label_margin = 12;
constexpr int label_rim = 2;
constexpr float label_alpha = 0.5f;
constexpr platform::rgb_color label_rim_color{64, 64, 255};
constexpr platform::rgb_color label_fill_color{0, 255, 255};
constexpr platform::rgb_color label_text_color{255, 255, 192};

// Must stay below the size of score_pictures, since the loading loop fills every index up to and
// including it.
constexpr int highest_score_picture = 4;

void set_color(const platform::rgb_color& c) { platform::set_color(c.r, c.g, c.b); }

}  // namespace

void draw_shadow_text(const std::string& text, int x, int y, bool centre_x, bool centre_y, bool shadow, float alpha)
{
    const int saved_blend = platform::get_blend();
    platform::set_blend(platform::blend_alpha);
    const int hw = centre_x ? platform::text_width(text) / 2 : 0;
    const int hh = centre_y ? platform::text_height(text) / 2 : 0;
    // The shadow goes first so that the text covers it. The caller's colour is saved because the
    // text itself is drawn in it.
    if (shadow) {
        const platform::rgb_color saved_color = platform::get_color();
        set_color(shadow_color);
        platform::set_alpha(shadow_alpha);
        platform::draw_text(text, x - hw + shadow_offset, y - hh + shadow_offset);
        set_color(saved_color);
    }
    platform::set_alpha(alpha);
    platform::draw_text(text, x - hw, y - hh);
    platform::set_alpha(1);
    platform::set_blend(saved_blend);
}

void draw_label(const std::string& text, int a, int b)
{
    const int saved_blend = platform::get_blend();
    // Selected before measuring, since the box is sized from the text in this font.
    platform::set_font(app.font_arial24);
    const int w = platform::text_width(text);
    const int h = platform::text_height(text);

    platform::set_blend(platform::blend_alpha);
    platform::set_alpha(label_alpha);
    set_color(label_rim_color);
    // For text 100 wide centred on 400, the rim box runs from 338 to 462. The fill, with an inner
    // margin of 10, runs from 340 to 460 and leaves 2 pixels of rim on either side.
    platform::fill_rect(a - w / 2 - label_margin, b - h / 2 - label_margin, w + 2 * label_margin, h + 2 * label_margin);
    const int inner = label_margin - label_rim;
    set_color(label_fill_color);
    platform::fill_rect(a - w / 2 - inner, b - h / 2 - inner, w + 2 * inner, h + 2 * inner);

    platform::set_alpha(1);
    platform::set_color(0, 0, 0);
    // A black copy one pixel down and right sets the pale text off against the bright fill.
    draw_centred_text(text, a + 1, b + 1, true, true);
    set_color(label_text_color);
    draw_centred_text(text, a, b, true, true);

    platform::set_color(255, 255, 255);
    platform::set_blend(saved_blend);
}

void draw_outline(int x, int y, int w, int h)
{
    platform::draw_line(x, y, x + w, y);
    platform::draw_line(x + w, y, x + w, y + h);
    platform::draw_line(x + w, y + h, x, y + h);
    platform::draw_line(x, y + h, x, y);
}

void draw_score(int x, int y, int centred)
{
    text_helper_state& s = text_helpers;
    if (!s.score_loaded) {
        for (int n = 0; n <= highest_score_picture; ++n)
            s.score_pictures[n] = platform::load_image(app.data_dir + "images/score/" + std::to_string(n) + ".png");
        // Set even if a picture failed to load, so the files are not looked for again on every
        // draw.
        s.score_loaded = true;
    }
    // Picture 1 gives the offset for all counts, so the left edge stays put when the number of
    // wins changes.
    const int o = centred == 1 ? -(platform::image_width(s.score_pictures[1]) / 2) : 0;
    // A game_index outside the table names no game, so it shows no wins.
    const bool known_game = app.game_index >= 0 && app.game_index < static_cast<int>(world.games.size());
    const int wins = known_game ? world.games[app.game_index].wins : 0;
    // Keeps the index within the pictures: 7 wins show picture 4, and a negative count would show
    // 0.
    const int k = std::clamp(wins, 0, highest_score_picture);

    const int saved_blend = platform::get_blend();
    platform::set_blend(platform::blend_alpha);
    platform::draw_image(s.score_pictures[k], static_cast<float>(x + o), static_cast<float>(y));
    platform::set_blend(saved_blend);
}
