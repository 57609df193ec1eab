/*
 * Builds a board picture from back to front, so that balls cover the background and the overlay
 * covers the balls.
 */
#include "mancala_scene.h"

#include "mancala_geometry.h"
#include "mancala_pieces.h"
#include "raster/rng.h"

canvas compose_mancala_scene(const mancala_board_type& board, const std::array<int, 14>& counts, unsigned seed)
{
    canvas scene = board.background;
    const canvas ball = paint_ball(), shadow = paint_ball_shadow();
    rng r(seed);
    // Balls go down 21 per dish and layer, across the dishes in turn: a 22nd ball (k = 21) waits
    // until each dish has its first layer. Balls from k = 63 on are not drawn.
    for (int layer = 0; layer < 3; ++layer)
        for (int dish = 0; dish < 14; ++dish) {
            const int n = counts[static_cast<size_t>(dish)];
            const int shift = (n == 2 || n == 3) ? -16 : (n == 4 ? -8 : 0);
            for (int k = layer * 21; k < n && k < (layer + 1) * 21; ++k) {
                // One draw per ball, so the same seed and counts repeat the same colours.
                const color tint = ball_colours()[static_cast<size_t>(r.between(0, 21))];
                const ball_offset_row& place = ball_offset_table[static_cast<size_t>(k % mancala_ball_places)];
                draw_tinted_ball(scene, ball, shadow, mancala_dish_x(dish) + place.dx + shift,
                                 mancala_dish_y(dish) + place.dy, tint);
            }
        }
    draw_canvas(scene, board.overlay, mancala_top_x, mancala_top_y);
    return scene;
}
