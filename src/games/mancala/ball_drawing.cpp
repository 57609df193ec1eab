/*
 * Draws one pass of balls, resting or travelling, shifting small clusters left only as they are
 * drawn, so the stored positions that the animation moves stay unchanged.
 */
#include "games/mancala/ball_drawing.h"

#include "games/mancala/ball_board.h"
#include "games/mancala/mancala_state.h"
#include "platform/drawing/draw.h"

namespace {

// The band of y over the board where dish clusters are centred; the lanes lie outside it.
constexpr float centring_top = 136, centring_bottom = 546;
constexpr int shadow_offset = 3;

}  // namespace

int centring_shift(float y, int count)
{
    if (!(y > centring_top && y < centring_bottom))
        return 0;
    if (count == 2 || count == 3)
        return -16;
    if (count == 4)
        return -8;
    return 0;
}

void draw_balls(ball_pass pass)
{
    // Lower layers go first: the 22nd ball of a dish has z 1 and the first ball's place, so it
    // must cover it.
    for (int z = 0; z <= 2; ++z)
        for (int i = 1; i <= ball_count; ++i) {
            const mancala_type& b = mancala.balls[i];
            if (b.z != z || (b.moving == at_rest) != (pass == ball_pass::resting))
                continue;
            // With three balls at rest in the dish, one at x 300 is drawn at 284.
            const float x = b.x + static_cast<float>(centring_shift(b.y, count_balls(b.dish)));
            platform::set_color(b.r, b.g, b.b);
            platform::draw_image(mancala.shadow, x + shadow_offset, b.y + shadow_offset);
            platform::draw_image(mancala.ball, x, b.y);
        }
    // Back to white, or the last ball's colour would tint later pictures.
    platform::set_color(255, 255, 255);
}
