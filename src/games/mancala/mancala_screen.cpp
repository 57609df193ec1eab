#include "games/mancala/mancala_screen.h"

#include <vector>

#include "core/content_tables.h"
#include "core/helpers.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "core/world_records.h"
#include "games/mancala/ball_drawing.h"
#include "games/mancala/ball_motion.h"
#include "games/mancala/mancala_rules.h"
#include "games/mancala/mancala_state.h"
#include "layout/mancala.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image.h"
#include "presentation/buttons.h"
#include "presentation/rewards.h"
#include "presentation/sound.h"
#include "presentation/text_helpers.h"
#include "presentation/text_pages.h"
#include "world/scene_model.h"

namespace {

const char* const button_page = "mancala";
const char* const new_round = "New round";
constexpr int new_round_x = 512, new_round_y = 705;
constexpr int return_scene = number_box_close_up;
constexpr int mastered_wins = 4;
constexpr float faded = 0.3f;
constexpr int player_picture_x = 975, player_picture_y = 603;
constexpr int count_above = -113, count_below = 107;
constexpr int message_x = 170, message_y = 695, message_width = 290;
constexpr int score_x = 512, score_y = 680;

platform::Image load_centred(const std::string& file)
{
    platform::Image img = platform::load_image(app.data_dir + "images/mancala/" + file);
    platform::centre_image_handle(img);
    return img;
}

// The count of the dish under the pointer, above a top dish or below a bottom one; an empty
// dish shows nothing and lets the search go on.
void draw_count_under_pointer()
{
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

} // namespace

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
        const palette_color c = mancala.rainbow_palette[platform::rand_int(1, 22)];
        mancala.balls[i] = mancala_type{};
        mancala.balls[i].r = c.r;
        mancala.balls[i].g = c.g;
        mancala.balls[i].b = c.b;
    }
    fill_dish_positions();
    add_button(button_page, new_round, new_round, new_round_x, new_round_y, 1, 1);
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
    if (world.games[app.game_index].wins == mastered_wins && !mancala.reward_shown) {
        mancala.reward_shown = 1;
        app.reward_return = screen::game;
        draw_mancala();
        start_reward();
    }
    if (app.left_click && !over_corner_icon()) {
        app.left_click = 0;
        if (!pressed_button(button_page).empty())
            deal_round();
        else if (!balls_moving() && mancala.turn == player_side)
            player_move();
    }
    const int now = platform::millisecs();
    if (now < mancala.last_step_time || now > mancala.last_step_time + ball_step_ms) {
        mancala.last_step_time = now;
        animate_balls();
    }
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
        if (count_balls(d) == 0)
            return;
        reset_move_state();
        start_sowing(d);
        return;
    }
}

void draw_mancala()
{
    const int saved_blend = platform::get_blend();
    platform::draw_image(mancala.background, 0, 0);
    platform::set_blend(platform::blend_alpha);

    platform::set_alpha(mancala.turn == player_side ? faded : 1.0f);
    platform::draw_image(app.wizard_face, wizard_face_x, wizard_face_y);
    platform::set_alpha(mancala.turn == wizard_side ? faded : 1.0f);
    platform::draw_image(app.player_icon.img100, player_picture_x, player_picture_y);

    if (mancala.last_dish == wizard_store || mancala.last_dish == player_store) {
        platform::set_color(255, 180, 0);
        platform::set_alpha(0.8f);
        platform::draw_image(mancala.dish2, static_cast<float>(mancala.dish_x[mancala.last_dish]),
                             static_cast<float>(mancala.dish_y[mancala.last_dish]));
    }
    if (mancala.capture_dish != 0) {
        platform::set_color(0, 255, 0);
        platform::set_alpha(0.5f);
        for (int d : {mancala.capture_dish, 14 - mancala.capture_dish})
            platform::draw_image(mancala.dish, static_cast<float>(mancala.dish_x[d]),
                                 static_cast<float>(mancala.dish_y[d]));
    }

    platform::set_color(255, 255, 255);
    platform::set_alpha(1.0f);
    draw_balls(ball_pass::resting);
    platform::set_color(255, 255, 255);
    platform::draw_image(mancala.top, board_top_x, board_top_y);
    draw_balls(ball_pass::travelling);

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
    draw_buttons(button_page);
}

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
