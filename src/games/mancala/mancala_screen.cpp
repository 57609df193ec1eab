/*
 * Runs one pass of the game: set-up the first time, then the click, at most one animation step,
 * the settling of the round once nothing moves, and the drawing. Drawing comes last so that the
 * frame shows what this pass changed. Everything is kept in the shared mancala state between
 * passes, and the turn flow does the actual moves.
 */
#include "games/mancala/mancala_screen.h"

#include "core/content_tables.h"
#include "core/helpers.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "core/world_records.h"
#include "games/mancala/ball_board.h"
#include "games/mancala/ball_motion.h"
#include "games/mancala/mancala_drawing.h"
#include "games/mancala/mancala_state.h"
#include "games/mancala/turn_flow.h"
#include "platform/pictures/image.h"
#include "platform/system/clock.h"
#include "presentation/buttons.h"
#include "presentation/rewards.h"
#include "world/scene_model.h"

namespace {

const char* const new_round = "New round";
constexpr int return_scene = number_box_close_up;
// turn_flow.cpp has the same number as mastery_wins, where the next deal sets the wins back to 0;
// the two must change together.
constexpr int mastered_wins = 4;

// Dish and ball positions are centres, so these pictures are drawn and hit-tested round their
// middle.
platform::Image load_centred(const std::string& file)
{
    platform::Image img = platform::load_image(app.data_dir + "images/mancala/" + file);
    platform::centre_image_handle(img);
    return img;
}

}  // namespace

void load_mancala()
{
    mancala.rainbow_palette = build_rainbow_palette();
    mancala.background = platform::load_image(app.data_dir + "images/mancala/bgd.png", 0);
    mancala.top = platform::load_image(app.data_dir + "images/mancala/top.png");
    mancala.ball = load_centred("ball.png");
    mancala.shadow = load_centred("shadow.png");
    mancala.dish = load_centred("dish.png");
    mancala.dish2 = load_centred("dish2.png");
    mancala.dishw = load_centred("dishw.png");
    for (int i = 1; i <= ball_count; ++i) {
        // The range matches the filled palette entries, 1 to 22; entry 0 is no ball colour.
        const palette_color c = mancala.rainbow_palette[platform::rand_int(1, 22)];
        mancala.balls[i] = mancala_type{};
        mancala.balls[i].r = c.r;
        mancala.balls[i].g = c.g;
        mancala.balls[i].b = c.b;
    }
    fill_dish_positions();
    add_button(mancala_button_page, new_round, new_round, new_round_x, new_round_y, 1, 1);
    mancala.loaded = true;
}

void mancala_screen()
{
    // A flag rather than the background picture marks the set-up, so that a missing picture
    // does not set the board up (and register its button) again on every pass.
    if (!mancala.loaded) {
        load_mancala();
        deal_round();
    }
    // The wins stay at four until the next deal, so the flag keeps later passes from starting the
    // reward again.
    if (world.games[app.game_index].wins == mastered_wins && !mancala.reward_shown) {
        mancala.reward_shown = 1;
        app.reward_return = screen::game;
        draw_mancala();
        start_reward();
    }
    // A click on a corner icon stays pending here. Any other click is used up, and "New round"
    // works even while balls travel, but a sowing has to wait for rest and the player's turn.
    if (app.left_click && !over_corner_icon()) {
        app.left_click = 0;
        if (!pressed_button(mancala_button_page).empty())
            deal_round();
        else if (!balls_moving() && mancala.turn == player_side)
            player_move();
    }
    const int now = platform::millisecs();
    // With the last step at 100, 102 is too early and 103 is due. The first test keeps the balls
    // going if the clock reads lower than before.
    if (now < mancala.last_step_time || now > mancala.last_step_time + ball_step_ms) {
        mancala.last_step_time = now;
        animate_balls();
    }
    // Travelling balls are missing from the resting counts, so judging a round in mid-move could
    // end it too soon.
    if (!balls_moving())
        check_round();
    if (app.right_click) {
        app.right_click = 0;
        go_to_scene(return_scene);
        app.screen = screen::scene;
        app.show_pointer = 1;
    }
    draw_mancala();
}

void player_move()
{
    for (int d = 8; d <= 13; ++d) {
        if (!over_picture(mancala.dish, mancala.dish_x[d], mancala.dish_y[d], 0))
            continue;
        // Tested before the reset, so a click on an empty dish leaves the highlights and message
        // of the last move alone.
        if (count_balls(d) == 0)
            return;
        reset_move_state();
        start_sowing(d);
        return;
    }
}
