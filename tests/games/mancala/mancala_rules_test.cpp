// Dealing, sowing, captures, turns and the end of a round, played out on boards laid by hand.
#include <filesystem>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "presentation/sound.h"
#include "world/player_view.h"

namespace {

// Boards list the dishes 0..13: the Wizard's store, his row, the player's store, the player's row.
using rules_test = board_test;

TEST_F(rules_test, thirteen_balls_go_round_skipping_the_wizards_store_and_the_last_captures_from_its_source)
{
    // Dish 13 is emptied by its own sowing, so its thirteenth ball comes back to an empty dish and
    // captures. Dish 1 opposite has 2 balls and gets one on the way, so the store ends with 1 + 3
    // + 1 = 5.
    set_board({0, 2, 3, 3, 3, 3, 3, 0, 3, 3, 3, 3, 6, 13});
    sow(13);
    std::vector<int> dests;
    // The destinations are read before the first step, while all the sown balls still travel. Slot
    // order is also the order of sowing here.
    for (int i = 1; i <= ball_count; ++i)
        if (mancala.balls[i].moving != at_rest)
            dests.push_back(mancala.balls[i].dest);
    EXPECT_EQ(dests, (std::vector<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 13}));

    const int clock = platform::millisecs();
    run_move();
    // One ball dropped in the store on the way, then dish 1 (2 + 1) and the returning ball.
    EXPECT_EQ(board_count(player_store), 5);
    EXPECT_EQ(board_count(13), 0);
    EXPECT_EQ(board_count(1), 0);
    EXPECT_EQ(mancala.turn, wizard_side) << "a capture earns no extra turn";
    EXPECT_EQ(platform::millisecs(), clock + 1000) << "the Wizard thought and began his reply";
}

struct order_case {
    int dish, side, next;
};

TEST(sowing_order, runs_backwards_round_the_board_past_the_movers_own_store_only)
{
    // The player goes from 1 straight to 13, leaving out store 0, and the Wizard from 8 to 6,
    // leaving out store 7. The step from 0 to 13 is where the numbers wrap.
    const order_case cases[] = {
        {13, player_side, 12}, {8, player_side, 7}, {7, player_side, 6},  {1, player_side, 13},
        {2, wizard_side, 1},   {1, wizard_side, 0}, {0, wizard_side, 13}, {8, wizard_side, 6},
    };
    for (const order_case& c : cases)
        EXPECT_EQ(next_dish(c.dish, c.side), c.next) << "after " << c.dish << " for side " << c.side;
}

struct extra_turn_case {
    const char* who;
    int turn;
    board_counts counts;
    // The store is the mover's own, where his last ball ends, and thinking_ms is how far the clock
    // moves on during the move.
    int dish, store, thinking_ms;
    int last_dish;  // as the screen sees it afterwards
};

TEST_F(rules_test, ending_in_the_movers_own_store_gives_the_same_side_another_move)
{
    // Two balls two dishes away from the store do it: from 9 they go to 8 and 7, from 2 to 1 and
    // 0.
    const extra_turn_case cases[] = {
        // The player waits for his next click; the Wizard thinks and moves again at once.
        {"player", player_side, {0, 4, 4, 4, 4, 4, 4, 0, 4, 2, 4, 4, 4, 6}, 9, player_store, 0, player_store},
        // His next move has begun, which puts the last dish back to neutral.
        {"Wizard", wizard_side, {0, 4, 2, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 6}, 2, wizard_store, 1000, 1},
    };
    for (const extra_turn_case& c : cases) {
        set_board(c.counts);
        mancala.turn = c.turn;
        const int clock = platform::millisecs();
        sow(c.dish);
        run_move();
        EXPECT_EQ(mancala.turn, c.turn) << c.who;
        // This holds even with the Wizard's next sowing under way, because its balls name their
        // source dish until they land.
        EXPECT_EQ(board_count(c.store), 1) << c.who;
        EXPECT_EQ(platform::millisecs() - clock, c.thinking_ms) << c.who;
        EXPECT_EQ(mancala.last_dish, c.last_dish) << c.who;
    }
}

TEST_F(rules_test, a_last_ball_in_an_empty_own_dish_facing_an_empty_dish_stays_and_the_turn_passes)
{
    // The ball from 10 ends in the empty dish 9, but dish 5 opposite is empty too. With nothing to
    // take, even the ball itself is not moved to the store.
    set_board({0, 8, 8, 4, 4, 0, 4, 0, 4, 0, 1, 5, 5, 5});
    sow(10);
    run_move();
    EXPECT_EQ(board_count(9), 1);
    EXPECT_EQ(board_count(player_store), 0);
    EXPECT_EQ(mancala.turn, wizard_side);
}

TEST_F(rules_test, the_wizards_capture_slides_to_his_store_and_hands_the_turn_over)
{
    // The ball from 3 ends in the empty dish 2, opposite dish 12 with 4 balls, so 1 + 4 = 5 go to
    // store 0. The turn then passes to the player, so run_move ends with everything at rest.
    set_board({0, 8, 0, 1, 8, 7, 0, 0, 4, 4, 4, 4, 4, 4});
    mancala.turn = wizard_side;
    sow(3);
    const int steps = run_move();
    EXPECT_EQ(steps, 40 + 80) << "one hop, then two columns of slide";
    EXPECT_EQ(count_balls(wizard_store), 5);
    EXPECT_EQ(count_balls(2), 0);
    EXPECT_EQ(count_balls(12), 0);
    // The number kept is that of the dish in the Wizard's row, whoever captures: here it is where
    // his ball landed, while for a player's capture from 9 it is 5, the dish opposite.
    EXPECT_EQ(mancala.capture_dish, 2) << "the emptied dishes stay lit";
    EXPECT_EQ(mancala.last_dish, 2);
    EXPECT_EQ(mancala.turn, player_side);
}

class round_end_test : public rules_test {
protected:
    void SetUp() override
    {
        rules_test::SetUp();
        app.player_icon.name = "Quarm";
        // Record 1 is the one app.game_index points to in the fixture.
        world.games[1].state = 1;
        platform::clear_audio_log();
    }
};

TEST_F(round_end_test, a_store_of_25_ends_the_round_with_balls_left_and_a_win_is_recorded)
{
    // The ball from 8 makes 25 in the store, more than half of 48, so the rest cannot change the
    // result. Both rows still hold balls, which leaves the store as the only reason for the end.
    set_board({10, 2, 2, 2, 2, 2, 2, 24, 1, 0, 0, 0, 0, 1});
    sow(8);
    run_move();
    EXPECT_TRUE(round_over(resting_board()));
    // The move itself only grants the extra turn for ending in the store; the round is settled by
    // check_round.
    EXPECT_EQ(mancala.turn, player_side);
    check_round();
    EXPECT_EQ(mancala.turn, round_over_turn);
    EXPECT_EQ(audio_calls("play", "sound/magic.ogg"), 1);
    EXPECT_EQ(world.games[1].wins, 1);
    EXPECT_EQ(world.games[1].state, 2);
    EXPECT_TRUE(std::filesystem::exists(save_path("Quarm.txt")));
    EXPECT_EQ(count_balls(13), 1) << "balls left in the rows stay there";
    EXPECT_EQ(count_balls(1), 2);
}

TEST_F(round_end_test, twenty_four_each_is_a_loss_and_settles_once)
{
    // Neither store reaches 25, so the round ends because no balls are left to play. The second
    // check must find it settled and not play the sound again.
    set_board({24, 0, 0, 0, 0, 0, 0, 24, 0, 0, 0, 0, 0, 0});
    check_round();
    check_round();
    EXPECT_EQ(mancala.turn, round_over_turn);
    EXPECT_EQ(audio_calls("play", "sound/cello.ogg"), 1);
    EXPECT_EQ(audio_calls("play", "sound/magic.ogg"), 0);
    EXPECT_EQ(world.games[1].wins, 0);
}

TEST_F(rules_test, the_wizard_emptying_the_players_side_moves_again)
{
    // The ball from 4 ends in the empty dish 3 and takes the 2 balls of dish 11, making 20 + 3 =
    // 23. A capture would hand the turn over, but the player now has nothing to move, so the
    // Wizard goes on with the 3 balls in dish 6.
    set_board({20, 0, 0, 0, 1, 0, 3, 22, 0, 0, 0, 2, 0, 0});
    mancala.turn = wizard_side;
    sow(4);
    run_move();
    EXPECT_EQ(count_balls(wizard_store), 23);
    EXPECT_TRUE(side_empty(player_side));
    EXPECT_EQ(mancala.turn, wizard_side);
    EXPECT_EQ(mancala.wizard_dish, 6) << "his only dish left";
    EXPECT_TRUE(balls_moving());
}

TEST_F(rules_test, the_player_emptying_the_wizards_side_keeps_the_turn)
{
    // The ball from 9 ends in the empty dish 8 and takes the 2 balls of dish 6, making 20 + 3 =
    // 23. The Wizard's row is then empty, but 3 balls remain in dish 12 and no store has 25, so
    // the round goes on.
    set_board({22, 0, 0, 0, 0, 0, 2, 20, 0, 1, 0, 0, 3, 0});
    const int clock = platform::millisecs();
    sow(9);
    run_move();
    EXPECT_EQ(count_balls(player_store), 23);
    EXPECT_EQ(platform::millisecs(), clock) << "the Wizard has nothing to move";
    check_round();
    EXPECT_EQ(mancala.turn, player_side);
}

TEST_F(rules_test, every_deal_gives_each_side_24_with_the_sixth_dishes_sometimes_empty)
{
    int empty_sixth = 0;
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        platform::sim_set_seed(seed);
        // Set to the finished state each time, so that the player's turn seen afterwards is the
        // deal's own doing.
        mancala.turn = round_over_turn;
        deal_round();
        ASSERT_EQ(mancala.turn, player_side);
        ASSERT_FALSE(balls_moving());
        for (int first : {1, 8}) {
            int sum = 0;
            for (int d = first; d < first + 5; ++d) {
                ASSERT_GE(count_balls(d), 3) << "seed " << seed << " dish " << d;
                ASSERT_LE(count_balls(d), 5) << "seed " << seed << " dish " << d;
                sum += count_balls(d);
            }
            // The sixth dish takes what the five leave of 24: five threes leave 9, while 5, 5, 5,
            // 5 and 4 leave nothing.
            const int sixth = count_balls(first + 5);
            ASSERT_EQ(sum + sixth, balls_per_side) << "seed " << seed;
            empty_sixth += sixth == 0 ? 1 : 0;
        }
        ASSERT_EQ(count_balls(wizard_store) + count_balls(player_store), 0);
    }
    EXPECT_GT(empty_sixth, 0) << "dish 6 or 13 dealt empty";
}

TEST_F(rules_test, dealt_balls_fill_the_first_positions_of_their_dish)
{
    deal_round();
    // A deal puts at least 3 balls in dish 10, in consecutive slots, so first + 2 is its third
    // ball whatever the numbers drawn. The table counts from 0, hence index 2.
    const int first = first_ball_in(10);
    const mancala_type& third = mancala.balls[first + 2];
    ASSERT_EQ(third.dish, 10);
    EXPECT_FLOAT_EQ(third.x, static_cast<float>(mancala.dish_x[10] + ball_offset_table[2].dx));
    EXPECT_FLOAT_EQ(third.y, static_cast<float>(mancala.dish_y[10] + ball_offset_table[2].dy));
    EXPECT_EQ(third.z, 0);
}

TEST_F(rules_test, a_deal_starts_the_wins_again_only_after_mastery)
{
    // Four wins go back to 0, while three are kept.
    for (const auto& [before, after] : {std::pair{4, 0}, std::pair{3, 3}, std::pair{0, 0}}) {
        world.games[1].wins = before;
        deal_round();
        EXPECT_EQ(world.games[1].wins, after) << before << " wins";
    }
}

TEST_F(rules_test, a_deal_keeps_every_balls_colour)
{
    // Each ball's red is set to its slot number, so a colour lost or moved to another slot by the
    // deal would show.
    for (int i = 1; i <= ball_count; ++i)
        mancala.balls[i].r = i;
    deal_round();
    for (int i = 1; i <= ball_count; ++i)
        EXPECT_EQ(mancala.balls[i].r, i);
}

TEST_F(round_end_test, whole_rounds_against_the_wizard_keep_48_balls_and_always_end_with_a_sound)
{
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        platform::sim_set_seed(seed);
        platform::clear_audio_log();
        deal_round();
        int stores = 0, steps = 0;
        while (steps < 200000) {
            // The checks below wait until nothing moves, since only then do the dishes account for
            // all the balls. The Wizard's replies start from within the animation steps, so at
            // rest it is the player's turn or the round can be settled.
            if (balls_moving()) {
                animate_balls();
                ++steps;
                continue;
            }
            int total = 0;
            for (int d = 0; d < dish_count; ++d)
                total += count_balls(d);
            ASSERT_EQ(total, ball_count) << "seed " << seed;
            const int now = count_balls(wizard_store) + count_balls(player_store);
            ASSERT_GE(now, stores) << "stores never give balls back";
            stores = now;
            check_round();
            if (mancala.turn == round_over_turn)
                break;
            ASSERT_EQ(mancala.turn, player_side) << "the Wizard moves by himself; seed " << seed;
            // The player's side is played at random among his dishes that hold balls. There must
            // be one, since with an empty row the turn would not have stayed with him.
            std::vector<int> full;
            for (int d = 8; d <= 13; ++d)
                if (count_balls(d) > 0)
                    full.push_back(d);
            ASSERT_FALSE(full.empty());
            sow(full[static_cast<size_t>(platform::rand_int(0, static_cast<int>(full.size()) - 1))]);
        }
        ASSERT_EQ(mancala.turn, round_over_turn) << "seed " << seed;
        // The log is cleared for each seed, so the sum means one ending sound per round, for a win
        // or a loss.
        EXPECT_EQ(audio_calls("play", "sound/magic.ogg") + audio_calls("play", "sound/cello.ogg"), 1);
    }
}

}  // namespace
