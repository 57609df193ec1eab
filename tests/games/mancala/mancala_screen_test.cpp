// The mancala screen as the player sees and uses it: clicks, highlights, counts, messages, the
// way out and the reward after the fourth win.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "core/main_loop.h"
#include "games/mancala/mancala_drawing.h"
#include "layout/mancala.h"
#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/pictures/image.h"
#include "presentation/buttons.h"
#include "world/player_view.h"

namespace {

// Plays the mancala screen through whole passes of the main loop and checks the state, messages,
// sounds and pixels that come out. SetUp runs one pass so that the board exists; a test then
// usually lays out its own counts with set_board, presses with click or click_dish, and lets
// further passes move the balls. The tests work on the shared app, world, mancala and
// button_store, so they can also set a turn or a light by hand between passes. Several pixel
// checks draw one place twice, with and without a light, and compare the two.
constexpr int new_round_x = 512, new_round_y = 722;
constexpr int far_x = 512, far_y = 20;  // a quiet place above the board

class screen_test : public board_test {
protected:
    // The base set-up comes first, then the icon, the screen name and the pointer, because the
    // single pass at the end already runs the game screen with them. The pointer rests above the
    // board so that no dish is pointed at. A fatal failure here keeps the test body from running.
    void SetUp() override
    {
        board_test::SetUp();
        give_player_icon("Quarm");
        app.player_icon.img100 = platform::load_image(app.data_dir + "images/icons/s100/Quarm.png");
        platform::centre_image_handle(app.player_icon.img100);
        world.games[1].state = 1;
        app.screen = "game";
        app.show_pointer = 1;
        point_at(far_x, far_y);
        run_pass();
        ASSERT_TRUE(mancala.background) << "the first pass sets the board up";
    }
    // A left press on a dish (or anywhere), seen by the next pass.
    static void click(int x, int y)
    {
        press_at(x, y);
        run_pass();
    }
    static void click_dish(int d) { click(mancala.dish_x[d], mancala.dish_y[d]); }
    // Passes until nothing moves (and the Wizard, if it is his turn, has played it out).
    static void play_out(int passes = 3000)
    {
        // A pass is run while balls travel or the Wizard has the turn, so this returns with the
        // player to move or the round over. The cap makes a move that never ends fail a later
        // check instead of hanging the suite.
        for (int i = 0; i < passes && (balls_moving() || mancala.turn == wizard_side); ++i)
            run_pass();
    }
    static int moving_balls()
    {
        // Balls are numbered from 1, so slot 0 is left out of the count.
        return static_cast<int>(std::count_if(mancala.balls.begin() + 1, mancala.balls.end(),
                                              [](const mancala_type& b) { return b.moving != at_rest; }));
    }
    // The frame as draw_mancala paints it for the present state, pointer where it is.
    static rgb drawn_pixel(int x, int y)
    {
        // Only draws, without running a pass: a pass could step the balls or let the Wizard move,
        // and so change the state that a test has just set by hand.
        draw_mancala();
        return screen_pixel(x, y);
    }
};

TEST_F(screen_test, the_first_pass_deals_a_round_for_the_player_to_start)
{
    EXPECT_EQ(mancala.turn, player_side);
    // 1 and 8 are the first dishes of the two sides, so the inner loop adds up dishes 1 to 6 and
    // then 8 to 13, leaving out the stores 0 and 7.
    for (int first : {1, 8}) {
        int side = 0;
        for (int d = first; d < first + 6; ++d)
            side += count_balls(d);
        EXPECT_EQ(side, balls_per_side);
    }
    EXPECT_EQ(mancala_message(), "Click on one of the bottom six dishes");
    for (int i = 1; i <= ball_count; ++i) {
        const mancala_type& b = mancala.balls[i];
        const auto& p = mancala.rainbow_palette;
        // Palette entries count from 1, like the balls, so entry 0 must not pass as a match.
        EXPECT_TRUE(std::any_of(p.begin() + 1, p.end(),
                                [&b](const palette_color& c) { return c.r == b.r && c.g == b.g && c.b == b.b; }))
            << "ball " << i << " has a colour of the rainbow";
    }
    EXPECT_RGB_NEAR(screen_pixel(40, 640), content_pixel("images/mancala/bgd.png", 40, 640).c, "the background");
}

TEST_F(screen_test, a_click_on_a_bottom_dish_sows_it_and_the_balls_move_a_step_a_pass)
{
    // Sowing runs down the dish numbers, so the four balls of dish 11 are bound for 10, 9, 8 and
    // the store 7. The first of them is the one followed here.
    set_board({0, 4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4});
    const int ball = first_ball_in(11);
    click_dish(11);
    EXPECT_EQ(moving_balls(), 4);
    EXPECT_EQ(mancala.balls[ball].dest, 10);
    // Taken after the click's own pass, so the distances below count only the passes that follow:
    // 2.975, 5.95 and 8.925 to the right.
    const float x = mancala.balls[ball].x;
    for (int pass = 1; pass <= 3; ++pass) {
        run_pass();
        EXPECT_NEAR(mancala.balls[ball].x, x + static_cast<float>(pass) * 2.975f, 0.001f) << "a step a pass";
    }
    EXPECT_EQ(mancala_message(), "Making your move");
}

TEST_F(screen_test, clicks_on_a_dish_do_nothing_in_the_wizards_turn_during_travel_or_after_game_over)
{
    struct case_type {
        const char* when;
        std::function<void()> set_up;
    };
    // Each set_up runs after the board and the turn are reset, so no case inherits the state of
    // the one before. The travel case makes a real move from dish 12, which leaves four balls
    // moving before the click under test.
    const case_type cases[] = {
        {"the Wizard's turn", [] { mancala.turn = wizard_side; }},
        {"travel",
         [] {
             click_dish(12);
             ASSERT_TRUE(balls_moving());
         }},
        {"Game Over", [] { mancala.turn = round_over_turn; }},
    };
    for (const case_type& c : cases) {
        set_board({0, 4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4});
        mancala.turn = player_side;
        c.set_up();
        // Counted after set_up, as the travel case already has balls on their way; the click on
        // dish 10 must add none to them.
        const int before = moving_balls();
        click_dish(10);
        for (int i = 1; i <= ball_count; ++i) {
            if (mancala.balls[i].dish == 10) {
                EXPECT_EQ(mancala.balls[i].moving, at_rest) << c.when;
            }
        }
        EXPECT_EQ(moving_balls(), before) << c.when;
        EXPECT_EQ(app.left_click, 0) << c.when << ": the screen took the click";
    }
}

TEST_F(screen_test, new_round_deals_anew_at_any_time)
{
    // Three moments when a click on a dish would be refused: balls in travel, the round over and
    // the Wizard's turn.
    const std::function<void()> moments[] = {
        [] { click_dish(12); },
        [] { mancala.turn = round_over_turn; },
        [] { mancala.turn = wizard_side; },
    };
    for (const auto& moment : moments) {
        // The stores start with 30 and 6 balls, so finding both empty afterwards can only come
        // from a new deal.
        set_board({30, 0, 0, 0, 0, 0, 0, 6, 2, 2, 2, 2, 2, 2});
        moment();
        // Cleared after the moment is set up, so that only sounds from the press on the new round
        // button are counted.
        platform::clear_audio_log();
        click(new_round_x, new_round_y);
        EXPECT_EQ(mancala.turn, player_side);
        EXPECT_FALSE(balls_moving());
        EXPECT_EQ(count_balls(wizard_store) + count_balls(player_store), 0);
        EXPECT_FALSE(side_empty(wizard_side));
        EXPECT_EQ(audio_calls("play", "sound/click.ogg"), 1);
    }
}

TEST_F(screen_test, a_click_on_the_corner_icon_opens_the_menu_and_is_never_a_move)
{
    int x = 0, y = 0;
    // Looks for a pixel that belongs to the icon, since the press has to meet the icon itself.
    ASSERT_TRUE(find_corner_icon_pixel(x, y));
    const int turn = mancala.turn;
    click(x, y);
    EXPECT_EQ(app.screen, "menu");
    EXPECT_EQ(app.menu_return, "game");
    EXPECT_FALSE(balls_moving());
    EXPECT_EQ(mancala.turn, turn);
}

TEST_F(screen_test, a_right_click_goes_back_to_the_close_up_and_the_move_goes_on_on_return)
{
    set_board({0, 4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4});
    click_dish(11);
    // Hidden by hand, so that finding it at 1 afterwards shows that leaving the screen turned the
    // pointer on.
    app.show_pointer = 0;
    press_at(far_x, far_y, platform::mouse_right);
    run_pass();
    EXPECT_EQ(app.screen, "scene");
    EXPECT_EQ(app.scene_no, 93);
    EXPECT_EQ(app.show_pointer, 1);
    ASSERT_TRUE(balls_moving());
    // A sown ball keeps its source as its dish while it travels, so first_ball_in(11) still finds
    // one of the moving balls.
    const int ball = first_ball_in(11);
    const float x = mancala.balls[ball].x;
    app.screen = "game";
    run_pass();
    EXPECT_GT(mancala.balls[ball].x, x) << "the travelling balls go on";
}

TEST_F(screen_test, the_store_is_lit_orange_after_a_last_ball_in_it)
{
    // Dish 9 holds two balls: one lands in 8 and the last in the store 7, which gives the player
    // another go. The Wizard therefore makes no move that could change last_dish before the check.
    set_board({0, 4, 4, 4, 4, 4, 4, 0, 4, 2, 4, 4, 4, 6});
    click_dish(9);
    play_out();
    ASSERT_EQ(mancala.last_dish, player_store);
    EXPECT_EQ(mancala_message(), "You have scored another go by ending in your target dish");
    // A pixel of the store's upper end, clear of its balls.
    const int x = mancala.dish_x[player_store], y = mancala.dish_y[player_store] - 92;
    const rgb lit = drawn_pixel(x, y);
    // Any dish that is not a store puts the light out. Comparing red minus blue between the two
    // frames cancels the colour of the wood beneath.
    mancala.last_dish = 1;
    const rgb plain = drawn_pixel(x, y);
    EXPECT_GT((lit.r - lit.b) - (plain.r - plain.b), 20) << "orange over the store";
}

TEST_F(screen_test, a_capture_lights_both_emptied_dishes_green_until_the_next_move)
{
    // The one ball of dish 10 lands in the empty dish 9. Facing dishes add up to 14, so it
    // captures the three balls of dish 5, and capture_dish names that facing dish.
    set_board({0, 4, 4, 4, 4, 3, 4, 2, 4, 0, 1, 6, 6, 6});
    click_dish(10);
    // A fixed number of passes instead of play_out, which would carry on through the Wizard's
    // reply; wizard_move clears capture_dish, and the lights with it.
    for (int i = 0; i < 60; ++i)
        run_pass();
    ASSERT_EQ(mancala.capture_dish, 5);
    EXPECT_EQ(mancala_message(), "Well done! Extra goodies for you!");
    for (int d : {5, 9}) {
        const rgb lit = drawn_pixel(mancala.dish_x[d] + 20, mancala.dish_y[d] + 20);
        // Kept and put back, because the second turn of the loop needs the light again for dish 9.
        const int keep = mancala.capture_dish;
        mancala.capture_dish = 0;
        const rgb plain = drawn_pixel(mancala.dish_x[d] + 20, mancala.dish_y[d] + 20);
        mancala.capture_dish = keep;
        EXPECT_GT((lit.g - lit.r) - (plain.g - plain.r), 20) << "green over dish " << d;
    }
}

// Hue in degrees (0 red, 120 green) and saturation of a colour.
struct hue_type {
    double degrees = 0, saturation = 0;
};
// The channels may be on any common scale, since only ratios count. A grey has no span and returns
// zeros, which also avoids dividing by it. For (255, 128, 0) red is highest, so h is 128 / 255,
// about 0.5, or 30 degrees; (255, 0, 128) gives about -30, which is wrapped to 330.
hue_type hue_of(double r, double g, double b)
{
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), span = hi - lo;
    if (span <= 0)
        return {0, 0};
    double h = hi == r ? (g - b) / span : hi == g ? 2 + (b - r) / span : 4 + (r - g) / span;
    h *= 60;
    return {h < 0 ? h + 360 : h, span / hi};
}

// The mean colour of a w × h patch centred on (x, y) of the frame as drawn now.
hue_type patch_hue(int x, int y, int w, int h)
{
    draw_mancala();
    const std::vector<unsigned> px = platform::read_back_buffer(x - w / 2, y - h / 2, w, h);
    // Plain sums are enough: dividing all three by the number of pixels would change neither the
    // hue nor the saturation.
    double r = 0, g = 0, b = 0;
    for (const unsigned p : px) {
        r += (p >> 16) & 255;
        g += (p >> 8) & 255;
        b += p & 255;
    }
    return hue_of(r, g, b);
}

TEST_F(screen_test, the_capture_light_is_the_green_of_the_boards_lichen_and_unlike_the_extra_turn_light)
{
    set_board({0, 4, 4, 4, 4, 3, 4, 2, 4, 0, 1, 6, 6, 6});
    click_dish(10);
    for (int i = 0; i < 60; ++i)
        run_pass();
    ASSERT_EQ(mancala.capture_dish, 5);
    // Set by hand, because the last ball of a capture ends in a dish. With it both lights are on
    // in the same state and their hues can be compared.
    mancala.last_dish = player_store;
    const hue_type lichen = hue_of(board_lichen.r, board_lichen.g, board_lichen.b);
    const hue_type store = patch_hue(mancala.dish_x[player_store], mancala.dish_y[player_store] + 60, 40, 60);
    for (int d : {5, 9}) {
        const hue_type lit = patch_hue(mancala.dish_x[d], mancala.dish_y[d], 60, 120);
        EXPECT_NEAR(lit.degrees, lichen.degrees, 15) << "dish " << d;
        EXPECT_GT(lit.saturation, 0.4) << "plainly coloured, dish " << d;
        // The difference is signed: it relies on orange lying below green on the hue circle, so
        // the green must be the larger by over 30 degrees.
        EXPECT_GT(lit.degrees - store.degrees, 30) << "dish " << d << " against the store";
    }
}

TEST_F(screen_test, the_wizards_dish_stays_lit_after_his_move_until_the_next_move_starts)
{
    // The player's single ball goes from 10 to 9, which is not empty, so nothing is captured and
    // the turn passes. Dish 6 is the Wizard's only full dish, so his choice is certain. His five
    // balls end in dish 1, not in his store, and the player is to move again.
    set_board({0, 0, 0, 0, 0, 0, 5, 0, 8, 8, 1, 8, 8, 10});
    click_dish(10);
    play_out();
    ASSERT_EQ(mancala.turn, player_side);
    ASSERT_EQ(mancala.wizard_dish, 6);
    // A pixel of the highlight's ring, wherever the picture draws it round the dish.
    int rx = 0, ry = 0;
    ASSERT_TRUE(find_opaque_pixel("images/mancala/dishw.png", rx, ry));
    // The highlight is centred on the dish, so half its size is taken off to turn a place in the
    // picture into a place on the screen.
    const int x = mancala.dish_x[6] - platform::image_width(mancala.dishw) / 2 + rx;
    const int y = mancala.dish_y[6] - platform::image_height(mancala.dishw) / 2 + ry;
    const rgb lit = drawn_pixel(x, y);
    mancala.wizard_dish = 0;
    const rgb plain = drawn_pixel(x, y);
    mancala.wizard_dish = 6;
    EXPECT_GT(std::abs(lit.r - plain.r) + std::abs(lit.g - plain.g) + std::abs(lit.b - plain.b), 30);
    click_dish(8);
    EXPECT_EQ(mancala.wizard_dish, 0);
}

TEST_F(screen_test, pointing_at_a_dish_with_balls_shows_its_count_above_or_below_it)
{
    set_board({0, 4, 0, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 8});
    struct case_type {
        int dish;
        bool shown;
        int text_dy;  // from the dish's centre, the count a little left of it
    };
    // Covers a dish of each row with the usual four balls, an empty dish that must show nothing,
    // and dish 13 with eight.
    const case_type cases[] = {{3, true, -113}, {11, true, 107}, {2, false, -113}, {13, true, 107}};
    // The brightest pixel round the count's place: the count is white over the dark wood.
    auto brightest = [](int cx, int cy) {
        int best = 0;
        for (unsigned p : platform::read_back_buffer(cx - 12, cy - 12, 24, 24))
            best = std::max(best, static_cast<int>(((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255)));
        return best;
    };
    for (const case_type& c : cases) {
        point_at(far_x, far_y);
        draw_mancala();
        const int text_x = mancala.dish_x[c.dish] - 2, text_y = mancala.dish_y[c.dish] + c.text_dy;
        // Measured with the pointer away, as the wood has a brightness of its own. The sum of
        // three channels runs to 765, and a shown count must raise it by more than 150.
        const int away = brightest(text_x, text_y);
        point_at(mancala.dish_x[c.dish], mancala.dish_y[c.dish]);
        draw_mancala();
        const int over = brightest(text_x, text_y);
        if (c.shown)
            EXPECT_GT(over, away + 150) << "dish " << c.dish;
        else
            EXPECT_EQ(over, away) << "dish " << c.dish;
    }
}

TEST_F(screen_test, small_clusters_are_drawn_16_left_in_their_own_colours)
{
    // Dish 10 gets three balls to make a small cluster; the ball taken from it goes to dish 9,
    // which keeps the total at 48.
    set_board({0, 4, 4, 4, 4, 4, 4, 0, 4, 5, 3, 4, 4, 4});
    for (int i = 1; i <= ball_count; ++i)
        if (mancala.balls[i].dish == 10) {
            mancala.balls[i].r = 255;
            mancala.balls[i].g = 0;
            mancala.balls[i].b = 0;
        }
    point_at(far_x, far_y);
    draw_mancala();
    const rgb shifted = screen_pixel(mancala.dish_x[10] - 16, mancala.dish_y[10]);
    const rgb unshifted = screen_pixel(mancala.dish_x[10] + 33, mancala.dish_y[10]);
    EXPECT_GT(shifted.r, 100);
    EXPECT_LT(shifted.g + shifted.b, 40) << "the ball tinted red";
    EXPECT_FALSE(unshifted.r > 100 && unshifted.g + unshifted.b < 40) << "no ball at its unshifted place";
}

TEST_F(screen_test, the_22nd_ball_lies_over_the_first_whatever_their_slots)
{
    set_board({0, 0, 0, 0, 0, 0, 22, 0, 2, 2, 22, 0, 0, 0});
    // set_board fills a dish from consecutive slots, so the 22nd ball is 21 slots after the first.
    // It is the one that starts layer 1.
    const int first = first_ball_in(10), twenty_second = first + 21;
    ASSERT_EQ(mancala.balls[twenty_second].z, 1);
    // Swap the two so that the upper ball has the lower slot.
    std::swap(mancala.balls[first], mancala.balls[twenty_second]);
    // After the swap these indexes name slots, not the balls' places: slot first now holds the
    // layer-1 ball, painted blue, and the later slot the bottom one, painted red. Drawing in slot
    // order would leave red on top.
    mancala.balls[first].r = 0;
    mancala.balls[first].g = 0;
    mancala.balls[first].b = 255;
    mancala.balls[twenty_second].r = 255;
    mancala.balls[twenty_second].g = 0;
    mancala.balls[twenty_second].b = 0;
    point_at(far_x, far_y);
    const rgb top = drawn_pixel(mancala.dish_x[10], mancala.dish_y[10]);
    EXPECT_GT(top.b, 100);
    EXPECT_LT(top.r, 40) << "the layer-1 ball on top";
}

TEST_F(screen_test, the_fourth_win_starts_the_reward_on_the_next_pass)
{
    app.player_icon.name = "Quarm";
    world.games[1].wins = 3;
    world.games[1].state = 2;
    // The ball from dish 8 brings the store from 24 to 25 of the 48, more than half, so the round
    // ends although both sides still have balls.
    set_board({10, 2, 2, 2, 2, 2, 2, 24, 1, 0, 0, 0, 0, 1});
    platform::clear_audio_log();
    click_dish(8);
    for (int i = 0; i < 100 && mancala.turn != round_over_turn; ++i)
        run_pass();
    ASSERT_EQ(mancala.turn, round_over_turn);
    EXPECT_EQ(audio_calls("play", "sound/magic.ogg"), 1);
    EXPECT_EQ(world.games[1].wins, 4);
    EXPECT_EQ(world.games[1].state, 3);
    EXPECT_EQ(app.screen, "game") << "the reward waits for the next pass";
    run_pass();
    EXPECT_EQ(app.screen, "mancala_magic");
    EXPECT_EQ(app.reward_return, "game");
    EXPECT_EQ(audio_calls("play", "music/mo-ps-01.ogg"), 1);
    EXPECT_EQ(mancala.reward_shown, 1);

    // Back from the reward: the round stays over, the reward is not started again.
    app.screen = "game";
    // reward_shown is already 1, so this pass finds the same finished round and stays on the
    // board.
    run_pass();
    EXPECT_EQ(app.screen, "game");
    EXPECT_EQ(mancala_message(), "Game Over");
    click(new_round_x, new_round_y);
    EXPECT_EQ(world.games[1].wins, 0);
    EXPECT_EQ(mancala.turn, player_side);
}

TEST_F(screen_test, a_mastery_from_an_earlier_run_is_dealt_away_before_the_reward_check)
{
    mancala = mancala_state{};  // a new run: the board is set up again on the next pass
    // Four wins already stand when the set-up pass runs. Had the reward check come before the
    // deal, this pass would leave for the reward screen and start its music.
    world.games[1].wins = 4;
    world.games[1].state = 3;
    platform::clear_audio_log();
    run_pass();
    EXPECT_EQ(world.games[1].wins, 0);
    EXPECT_EQ(app.screen, "game");
    EXPECT_EQ(audio_calls("play", "music/mo-ps-01.ogg"), 0);
}

TEST_F(screen_test, missing_board_pictures_still_set_the_board_up_only_once)
{
    mancala = mancala_state{};
    app.data_dir = save_dir;  // no pictures at all
    const int buttons = button_store.button_count;
    // More passes than the button table has places: a set-up repeated on each pass for want of a
    // picture would show in the button count, which must grow by just one.
    for (int pass = 0; pass < max_buttons + 5; ++pass)
        run_pass();
    EXPECT_EQ(button_store.button_count, buttons + 1);
    EXPECT_EQ(mancala.turn, player_side);
}

}  // namespace
