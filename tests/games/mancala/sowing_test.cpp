// One move's outcome: the rules over a board of counts, and the same move acted out by the balls.
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "games/mancala/sowing.h"

namespace {

// A move as the balls play it: stepped until nothing moves, without the Wizard's reply.
struct animated_move {
    dish_counts board{};
    int last_dish = 0, capture_dish = 0, turn = 0;
    std::vector<int> landings;  // the dish each ball landed in, in the order they landed
};

class sowing_test : public board_test {
protected:
    animated_move play_out(const dish_counts& counts, int turn, int dish)
    {
        set_board(counts);
        mancala.turn = turn;
        sow(dish);
        animated_move m;
        std::vector<int> sown;
        for (int i = 1; i <= ball_count; ++i)
            if (mancala.balls[i].moving != at_rest)
                sown.push_back(i);
        // The sown balls leave together and a capture slides whole columns, so balls only land,
        // and the move can only end, as a hop ends.
        for (int steps = 1; steps < 5000; ++steps) {
            step_move();
            if (steps % hop_steps != 0)
                continue;
            for (int& i : sown)
                if (i != 0 && (mancala.balls[i].moving == at_rest || mancala.balls[i].moving == capture_slide)) {
                    m.landings.push_back(mancala.balls[i].dish);
                    i = 0;
                }
            if (!balls_moving())
                break;
        }
        // The screen's check on the next pass hands a Wizard with no move back to the player.
        if (!round_over(resting_board()))
            check_round();
        m.board = resting_board();
        m.last_dish = mancala.last_dish;
        m.capture_dish = mancala.capture_dish;
        m.turn = mancala.turn;
        return m;
    }

    // The rules' destinations of the sown balls, first ball first.
    static std::vector<int> rule_landings(const dish_counts& counts, int side, int dish)
    {
        std::vector<int> dests;
        for (int n = dish, k = 0; k < counts[dish]; ++k)
            dests.push_back(n = next_dish(n, side));
        return dests;
    }

    void expect_same(const dish_counts& counts, int side, int dish, const std::string& what)
    {
        const sowing_type rules = ::sow(counts, dish, side);
        const animated_move balls = play_out(counts, side, dish);
        EXPECT_EQ(balls.board, rules.board) << what;
        EXPECT_EQ(balls.last_dish, rules.last_dish) << what;
        EXPECT_EQ(balls.capture_dish, rules.capture_dish) << what;
        EXPECT_EQ(balls.turn, rules.turn) << what;
        EXPECT_EQ(balls.landings, rule_landings(counts, side, dish)) << what << ": the balls land in slot order";
    }
};

struct one_move_case {
    const char* what;
    dish_counts before;
    int turn, dish;
    dish_counts after;
    int last_dish, next_turn;
};

TEST_F(sowing_test, fourteen_or_more_balls_whose_last_is_bound_for_the_movers_store_end_there)
{
    //                                   0  1  2  3  4  5  6   7   8   9 10 11 12 13
    const one_move_case cases[] = {
        {"fourteen from dish 8",
         {17, 0, 0, 0, 0, 0, 0, 17, 14, 0, 0, 0, 0, 0},
         player_side,
         8,
         {17, 1, 1, 1, 1, 1, 1, 19, 1, 1, 1, 1, 1, 1},
         player_store,
         player_side},
        {"fourteen from the Wizard's dish 1",
         {17, 14, 0, 0, 0, 0, 0, 17, 0, 0, 0, 0, 0, 0},
         wizard_side,
         1,
         {19, 1, 1, 1, 1, 1, 1, 17, 1, 1, 1, 1, 1, 1},
         wizard_store,
         wizard_side},
        {"fifteen from dish 9",
         {17, 0, 0, 0, 0, 0, 0, 16, 0, 15, 0, 0, 0, 0},
         player_side,
         9,
         {17, 1, 1, 1, 1, 1, 1, 18, 2, 1, 1, 1, 1, 1},
         player_store,
         player_side},
    };
    for (const one_move_case& c : cases) {
        const sowing_type rules = ::sow(c.before, c.dish, c.turn);
        EXPECT_EQ(rules.board, c.after) << c.what;
        EXPECT_EQ(rules.last_dish, c.last_dish) << c.what;
        EXPECT_EQ(rules.capture_dish, 0) << c.what;
        EXPECT_TRUE(rules.extra_turn) << c.what;
        EXPECT_EQ(rules.turn, c.next_turn) << c.what;
        expect_same(c.before, c.turn, c.dish, c.what);
    }
}

// Random boards, many of them with one long sowing: the balls act out exactly what the rules say.
// 100,000 boards in four shards of their own, which ctest can run side by side.
constexpr int shards = 4;
constexpr int boards_per_shard = 25000;

class sowing_property : public sowing_test, public ::testing::WithParamInterface<int> {};

TEST_P(sowing_property, the_balls_land_every_move_as_the_rules_sow_it)
{
    std::mt19937 rng(static_cast<unsigned>(GetParam()) + 1);
    auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int long_store_endings = 0, captures = 0, extra_turns = 0;
    for (int n = 0; n < boards_per_shard; ++n) {
        const int side = uniform(player_side, wizard_side);
        const int dish = first_dish(side) + uniform(0, 5);
        // Mostly dishes as play leaves them, some of 9 to 13, and some long sowings, half of those
        // with their last ball bound for the mover's store.
        dish_counts counts{};
        const int kind = uniform(1, 100);
        const int to_store = side == player_side ? dish - player_store : dish;
        if (kind <= 80)
            counts[dish] = uniform(1, 8);
        else if (kind <= 92)
            counts[dish] = uniform(9, 13);
        else if (kind <= 96)
            counts[dish] = uniform(14, 30);
        else
            counts[dish] = to_store + 13 * uniform(1, (30 - to_store) / 13);
        // The other balls go to dishes of random weight, so some dishes stay empty.
        std::array<double, dish_count> weight{};
        for (double& w : weight)
            w = std::pow(std::uniform_real_distribution<double>(0, 1)(rng), 3);
        weight[dish] = 0;
        std::discrete_distribution<int> pick(weight.begin(), weight.end());
        for (int k = counts[dish]; k < ball_count; ++k)
            ++counts[pick(rng)];

        const sowing_type rules = ::sow(counts, dish, side);
        long_store_endings += counts[dish] >= 14 && rules.extra_turn ? 1 : 0;
        captures += rules.capture_dish != 0 ? 1 : 0;
        extra_turns += rules.extra_turn ? 1 : 0;
        const animated_move balls = play_out(counts, side, dish);
        const bool same = balls.board == rules.board && balls.last_dish == rules.last_dish &&
                          balls.capture_dish == rules.capture_dish && balls.turn == rules.turn &&
                          balls.landings == rule_landings(counts, side, dish);
        if (!same) {
            std::string board;
            for (int c : counts)
                board += std::to_string(c) + " ";
            expect_same(counts, side, dish,
                        "board " + board + "side " + std::to_string(side) + " dish " + std::to_string(dish));
            return;
        }
    }
    // The boards reach the cases that matter.
    EXPECT_GT(long_store_endings, 100) << "long sowings into the mover's store";
    EXPECT_GT(captures, 1000);
    EXPECT_GT(extra_turns, 1000);
}

INSTANTIATE_TEST_SUITE_P(random_boards, sowing_property, ::testing::Range(0, shards));

}  // namespace
