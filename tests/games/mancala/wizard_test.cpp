// The Wizard's one-move greedy choice, its ties, and the thinking pause before he sows.
#include <random>

#include "board_fixture.h"
#include "games/mancala/wizard.h"
#include "platform/display/display.h"

namespace {

// Checks the Wizard's side of the rules at three levels: the sowing he tries out on a board of
// counts, the dish he picks from such trials, and the real move on the shared mancala state.
// Sowing runs down the dish numbers and passes over the player's store 7. Choices between equal
// dishes are random, so they are judged by their shares over many fixed seeds, which keeps each
// run repeatable.
struct sowing_case {
    const char* what;
    dish_counts before;
    int dish;
    int extra;
    dish_counts after;
};

TEST(simulate_sowing, sows_as_the_wizard_does_and_says_when_he_ends_in_his_store)
{
    //            0  1  2  3  4  5  6  7  8  9 10 11 12 13
    const sowing_case cases[] = {
        {"ends in his store",
         {0, 4, 4, 3, 4, 4, 4, 0, 4, 4, 4, 4, 4, 5},
         3,
         1,
         {1, 5, 5, 0, 4, 4, 4, 0, 4, 4, 4, 4, 4, 5}},
        {"passes 8, skips 7, goes on at 6",
         {0, 8, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0},
         1,
         0,
         {1, 0, 0, 0, 0, 0, 3, 0, 1, 1, 1, 1, 1, 1}},
        {"ends on the player's side: no capture",
         {2, 3, 0, 4, 4, 4, 4, 3, 4, 4, 4, 4, 4, 4},
         1,
         0,
         {3, 0, 0, 4, 4, 4, 4, 3, 4, 4, 4, 4, 5, 5}},
        {"captures from an empty own dish",
         {0, 4, 0, 1, 4, 4, 4, 0, 4, 4, 4, 4, 6, 4},
         3,
         0,
         {7, 4, 0, 0, 4, 4, 4, 0, 4, 4, 4, 4, 0, 4}},
        {"an empty own dish facing an empty one",
         {0, 4, 0, 1, 4, 4, 4, 0, 4, 4, 4, 4, 0, 10},
         3,
         0,
         {0, 4, 1, 0, 4, 4, 4, 0, 4, 4, 4, 4, 0, 10}},
        // Round the board and back into the emptied source, which then faces dish 11.
        {"thirteen come back to the source and capture",
         {0, 1, 1, 13, 1, 1, 1, 20, 1, 1, 1, 1, 1, 5},
         3,
         0,
         {4, 2, 2, 0, 2, 2, 2, 20, 2, 2, 2, 0, 2, 6}},
    };
    // simulate_sowing changes the board it is given and returns 1 only for an end in the store, so
    // each case works on a copy. In the last case the thirteenth ball returns to dish 3 and takes
    // the two balls then in dish 11; with the one dropped in passing, the store holds 4.
    for (const sowing_case& c : cases) {
        dish_counts counts = c.before;
        EXPECT_EQ(simulate_sowing(counts, c.dish), c.extra) << c.what;
        EXPECT_EQ(counts, c.after) << c.what;
    }
}

// How often each dish is chosen for the counts, over many seeds of a generator of the test's own.
std::array<int, 7> choices_over_seeds(const dish_counts& counts, int seeds)
{
    // Indexed by dish, with place 0 unused by his dishes; at() throws if a choice falls outside 0
    // to 6.
    std::array<int, 7> chosen{};
    for (int seed = 1; seed <= seeds; ++seed) {
        std::mt19937 rng(static_cast<unsigned>(seed));
        const random_int rand = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        chosen.at(static_cast<size_t>(choose_wizard_dish(counts, rand))) += 1;
    }
    return chosen;
}

TEST(wizard_choice, his_only_full_dish_is_chosen_whatever_it_scores)
{
    const auto chosen = choices_over_seeds({0, 0, 0, 0, 0, 1, 0, 0, 9, 9, 9, 9, 9, 11}, 50);
    EXPECT_EQ(chosen[5], 50);
}

TEST(wizard_choice, the_best_store_after_his_move_wins_and_another_turn_counts_five)
{
    // Dish 4 captures 7 + 1; dish 2 ends in the store (1 + 5); dish 6 only adds to the other side.
    const auto chosen = choices_over_seeds({0, 0, 2, 0, 1, 0, 9, 0, 4, 4, 4, 7, 4, 13}, 50);
    // 8 beats 6 outright, so chance plays no part and all 50 seeds must agree.
    EXPECT_EQ(chosen[4], 50);
}

TEST(wizard_choice, ending_in_the_store_with_three_ties_with_capturing_five)
{
    //                         0  1  2  3  4  5  6  7  8  9 10 11 12 13
    const dish_counts counts{0, 0, 0, 3, 0, 1, 0, 0, 9, 9, 5, 9, 9, 3};
    // Two copies, as each trial move alters its board. Dish 3 sends its last ball into the store
    // for 1 + 5, and dish 5 lands in the empty dish 4 and takes 5 + 1 from dish 10: 6 each.
    dish_counts store_end = counts, capture = counts;
    EXPECT_EQ(simulate_sowing(store_end, 3), 1);
    EXPECT_EQ(store_end[0] + 5, 6);
    EXPECT_EQ(simulate_sowing(capture, 5), 0);
    EXPECT_EQ(capture[0], 6);
    const auto chosen = choices_over_seeds(counts, 3000);
    EXPECT_EQ(chosen[3] + chosen[5], 3000);
    EXPECT_NEAR(chosen[3] / 3000.0, 2.0 / 3.0, 0.04);
}

TEST(wizard_choice, the_earliest_of_tied_dishes_is_the_likeliest)
{
    struct tie_case {
        const char* what;
        dish_counts counts;
        double lowest_share;
    };
    // Each dish holds one ball and lands without scoring; dish 1 and the dish facing it are empty.
    const tie_case cases[] = {
        {"two tied", {0, 0, 1, 1, 0, 0, 0, 0, 9, 9, 9, 9, 9, 0}, 2.0 / 3.0},
        {"three tied", {0, 0, 1, 1, 1, 0, 0, 0, 9, 9, 9, 9, 8, 0}, 4.0 / 9.0},
    };
    for (const tie_case& c : cases) {
        const auto chosen = choices_over_seeds(c.counts, 3000);
        // With 3000 seeds the standard deviation of a share is about 0.009, so 0.04 leaves room
        // for chance yet still tells 2/3 from an even half.
        EXPECT_NEAR(chosen[2] / 3000.0, c.lowest_share, 0.04) << c.what;
    }
}

using wizard_move_test = board_test;

TEST_F(wizard_move_test, he_shows_the_board_thinks_a_second_then_sows_his_choice)
{
    set_board({0, 0, 0, 3, 0, 1, 0, 0, 9, 9, 5, 9, 9, 3});
    mancala.turn = wizard_side;
    // Left over from a supposed earlier move, so that the checks below can see both highlights go;
    // last_dish becomes 1, which is no store.
    mancala.capture_dish = 5;
    mancala.last_dish = player_store;
    const long frames = platform::presented_frames();
    const int clock = platform::millisecs();
    wizard_move();
    EXPECT_EQ(platform::presented_frames(), frames + 1);
    EXPECT_EQ(platform::millisecs(), clock + 1000);
    EXPECT_EQ(mancala.capture_dish, 0) << "the last move's highlights are cleared";
    EXPECT_EQ(mancala.last_dish, 1);
    // The board is the tied one from above, so either dish is a right choice.
    ASSERT_TRUE(mancala.wizard_dish == 3 || mancala.wizard_dish == 5);
    for (int i = 1; i <= ball_count; ++i) {
        const mancala_type& b = mancala.balls[i];
        // Works in both directions: every ball of the chosen dish has set off, and no other ball
        // has.
        EXPECT_EQ(b.moving != at_rest, b.dish == mancala.wizard_dish) << "ball " << i;
    }
}

}  // namespace
