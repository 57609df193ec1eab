/*
 * Paints one frame of the board from the shared mancala state, back to front: background, faces,
 * highlights, resting balls, overlay, travelling balls, the Wizard's mark and the counts, then
 * message, score and button. The functions here assign nothing in that state; the click handling
 * and the turn flow change it, and the next frame shows the result. Colour, alpha and blend stay
 * in force from one picture to the next, so the order of the settings matters as much as that of
 * the pictures.
 */
#include "games/mancala/mancala_drawing.h"

#include "core/helpers.h"
#include "core/state.h"
#include "games/mancala/ball_board.h"
#include "games/mancala/ball_drawing.h"
#include "games/mancala/mancala_state.h"
#include "layout/mancala.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "presentation/buttons.h"
#include "presentation/text_helpers.h"
#include "presentation/text_pages.h"

namespace {

constexpr float faded = 0.3f;
constexpr int player_picture_x = 975, player_picture_y = 603;
constexpr int count_above = -113, count_below = 107;
constexpr int message_x = 170, message_y = 695, message_width = 290;
constexpr int score_x = 512, score_y = 680;

// The count of the dish under the pointer, above a top dish or below a bottom one; an empty
// dish shows nothing and lets the search go on.
void draw_count_under_pointer()
{
    // Dish 0, the Wizard's store, lies outside the loop and the player's store, 7, is skipped:
    // draw_store_counts writes those two.
    for (int d = 1; d <= 13; ++d) {
        if (d == player_store)
            continue;
        const int x = mancala.dish_x[d], y = mancala.dish_y[d];
        if (!over_picture(mancala.dish, x, y, 0))
            continue;
        platform::set_font(app.font_arial24);
        const int n = count_balls(d);
        if (n == 0)
            continue;
        // y grows downwards: a top dish centred at 231 gets its number at 118, a bottom one at 453
        // gets it at 560.
        draw_centred_text(std::to_string(n), x - 2, y + (d < player_store ? count_above : count_below), true, true);
        return;
    }
}

void draw_store_counts()
{
    platform::set_font(app.font_tahoma40);
    for (int store : {wizard_store, player_store}) {
        const int n = count_balls(store);
        if (n > 0)
            draw_shadow_text(std::to_string(n), mancala.dish_x[store], mancala.dish_y[store] - 2, true, true, true,
                             1.0f);
    }
}

}  // namespace

void draw_mancala()
{
    // Kept so that the message, score and button are drawn in the caller's blend mode again.
    const int saved_blend = platform::get_blend();
    platform::draw_image(mancala.background, 0, 0);
    platform::set_blend(platform::blend_alpha);

    // The side that waits is faded; once the round is over neither test holds and both faces show
    // in full.
    platform::set_alpha(mancala.turn == player_side ? faded : 1.0f);
    platform::draw_image(app.wizard_face, wizard_face_x, wizard_face_y);
    platform::set_alpha(mancala.turn == wizard_side ? faded : 1.0f);
    platform::draw_image(app.player_icon.img100, player_picture_x, player_picture_y);

    // step_move sets last_dish when a sowing has landed, so the mark appears only then and stays
    // until reset_move_state runs for the next move.
    if (mancala.last_dish == wizard_store || mancala.last_dish == player_store) {
        platform::set_color(255, 180, 0);
        platform::set_alpha(0.8f);
        platform::draw_image(mancala.dish2, static_cast<float>(mancala.dish_x[mancala.last_dish]),
                             static_cast<float>(mancala.dish_y[mancala.last_dish]));
    }
    // 14 minus a dish is the one facing it: a capture at 3 also lights 11. 0 can mean no capture
    // because it is a store.
    if (mancala.capture_dish != 0) {
        platform::set_color(0, 255, 0);
        platform::set_alpha(0.5f);
        for (int d : {mancala.capture_dish, 14 - mancala.capture_dish})
            platform::draw_image(mancala.dish, static_cast<float>(mancala.dish_x[d]),
                                 static_cast<float>(mancala.dish_y[d]));
    }

    platform::set_color(255, 255, 255);
    platform::set_alpha(1.0f);
    // Resting balls lie under the overlay's rims, travelling ones pass over them, hence the two
    // passes round the overlay.
    draw_balls(ball_pass::resting);
    platform::set_color(255, 255, 255);
    platform::draw_image(mancala.top, board_top_x, board_top_y);
    draw_balls(ball_pass::travelling);

    // The mark outlasts the Wizard's sowing and stays through the player's turn until the next
    // move or deal resets it.
    if (mancala.wizard_dish != 0) {
        platform::set_alpha(0.6f);
        platform::draw_image(mancala.dishw, static_cast<float>(mancala.dish_x[mancala.wizard_dish]),
                             static_cast<float>(mancala.dish_y[mancala.wizard_dish]));
        platform::set_alpha(1.0f);
    }
    draw_count_under_pointer();
    draw_store_counts();
    platform::set_blend(saved_blend);

    draw_mancala_message();
    draw_score(score_x, score_y, 1);
    draw_buttons(mancala_button_page);
}

// The order of the tests matters: the turn changes only when a move is over, so moving balls are
// asked about before anything that invites a click.
std::string mancala_message()
{
    if (mancala.turn == player_side) {
        if (balls_moving())
            return mancala.capture_dish != 0 ? "Well done! Extra goodies for you!" : "Making your move";
        if (mancala.last_dish == player_store)
            return "You have scored another go by ending in your target dish";
        if (side_empty(wizard_side))
            return "The Wizard has no possible move - your move";
        return "Click on one of the bottom six dishes";
    }
    if (mancala.turn == wizard_side) {
        if (side_empty(player_side))
            return "You have no possible move - the Wizard moves on!";
        return "Please wait while the Wizard has his turn";
    }
    return "Game Over";
}

void draw_mancala_message()
{
    platform::set_font(app.font_arial20);
    platform::set_color(255, 255, 128);
    draw_message_box({mancala_message()}, message_x, message_y, message_width, 0, 0, 100);
    platform::set_color(255, 255, 255);
}
