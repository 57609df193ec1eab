/*
 * Draws the jigsaw from the shared hexagon state without changing it: the resting stack, the
 * carried pieces, the glow after a snap and the shatter flight. Loops over draw_order go from slot
 * 1 upwards, so a later slot covers an earlier one. Shadows are the piece pictures drawn in black,
 * and picture_colour has to follow them before anything is drawn normally.
 */
#include "games/hexagon/hexagon_draw.h"

#include "games/hexagon/hexagon_state.h"
#include "platform/drawing/draw.h"

namespace {

void draw_at(const platform::Image& img, int x, int y)
{
    platform::draw_image(img, static_cast<float>(x), static_cast<float>(y));
}

void shadow_colour()
{
    platform::set_color(0, 0, 0);
    platform::set_alpha(shadow_alpha);
}

void picture_colour()
{
    platform::set_color(255, 255, 255);
    platform::set_alpha(1);
}

// The pieces that move with p: p alone, or its group in slot order.
template <typename F>
void for_each_lifted(int p, F f)
{
    // Group 0 means loose, hence the test for g > 0: without it, lifting one loose piece would
    // take all the loose ones along.
    const int g = hexagon.pieces[p].group;
    for (int i = 1; i <= hexagon_piece_count; ++i)
        if (i == p || (g > 0 && hexagon.pieces[i].group == g))
            f(hexagon.pieces[i]);
}

}  // namespace

void draw_pieces()
{
    picture_colour();
    for (int k = 1; k <= hexagon_piece_count; ++k) {
        const piece_type& p = hexagon.pieces[hexagon.draw_order[k]];
        draw_at(p.img, p.x, p.y);
    }
}

void draw_dragged()
{
    // All the shadows are drawn before the first picture, so that no piece of a group casts its
    // shadow on another piece of the same group.
    shadow_colour();
    for_each_lifted(hexagon.dragged_piece,
                    [](const piece_type& p) { draw_at(p.img, p.x + shadow_offset, p.y + shadow_offset); });
    picture_colour();
    for_each_lifted(hexagon.dragged_piece, [](const piece_type& p) { draw_at(p.img, p.x, p.y); });
}

void draw_glow()
{
    picture_colour();
    const piece_type& flash = hexagon.pieces[hexagon.flash_piece];
    if (flash.group == 0) {
        // The glow picture reaches glow_margin beyond the piece on the left and top, so it starts
        // that much further up and left.
        draw_at(flash.glow, flash.x - glow_margin, flash.y - glow_margin);
        return;
    }
    // Only the pieces new to the locked group glow; their pictures go back over the light.
    for_each_lifted(hexagon.flash_piece, [](const piece_type& p) {
        if (!p.flashed)
            draw_at(p.glow, p.x - glow_margin, p.y - glow_margin);
    });
    // A second pass, so that one piece's glow cannot lie over the picture of another that was
    // drawn before it.
    for_each_lifted(hexagon.flash_piece, [](const piece_type& p) {
        if (!p.flashed)
            draw_at(p.img, p.x, p.y);
    });
}

void draw_shatter()
{
    for (int k = 1; k <= hexagon_piece_count; ++k) {
        const piece_type& p = hexagon.pieces[hexagon.draw_order[k]];
        // Here shadow and picture alternate, so a piece's shadow falls on the pieces lower in the
        // stack. The flight uses xa and ya and leaves x and y alone.
        shadow_colour();
        platform::draw_image(p.img, p.xa + shadow_offset, p.ya + shadow_offset);
        picture_colour();
        platform::draw_image(p.img, p.xa, p.ya);
    }
}
