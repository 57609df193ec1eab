#pragma once
#include <array>
#include <numeric>

#include <gtest/gtest.h>

#include "core/state.h"
#include "core/world_records.h"
#include "games/mancala/ball_board.h"
#include "games/mancala/ball_motion.h"
#include "games/mancala/mancala_state.h"
#include "games/mancala/turn_flow.h"
#include "platform/system/clock.h"
#include "support/game/game_fixture.h"

using board_counts = std::array<int, 14>;

// A mancala board laid out by the test: the content loaded, the dish centres filled, the
// current game mancala, the player to move.
class board_test : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        load_content();
        fill_dish_positions();
        app.game_name = "mancala";
        app.game_index = 1;
        mancala.turn = player_side;
    }

    // The 48 balls at rest in their colours, dish 0 taking the lowest slots, each dish filled
    // layer by layer from position 1.
    void set_board(const board_counts& counts)
    {
        ASSERT_EQ(std::accumulate(counts.begin(), counts.end(), 0), ball_count) << "a board holds 48 balls";
        int slot = 1;
        for (int d = 0; d < dish_count; ++d)
            for (int k = 0; k < counts[d]; ++k) {
                mancala_type& b = mancala.balls[slot++];
                const ball_offset o = ball_offset_at(k % 21 + 1);
                const mancala_type colour = b;
                b = mancala_type{};
                b.r = colour.r;
                b.g = colour.g;
                b.b = colour.b;
                b.dish = d;
                b.z = k / 21;
                b.x = static_cast<float>(mancala.dish_x[d] + o.dx);
                b.y = static_cast<float>(mancala.dish_y[d] + o.dy);
            }
        reset_move_state();
    }

    // The mover's sowing from the dish, as a click or the Wizard starts it.
    static void sow(int dish)
    {
        reset_move_state();
        start_sowing(dish);
    }

    // Animation steps until the move in progress is over: nothing moves any more, or the
    // Wizard's next move has begun (his thinking moves the clock on). The step count.
    static int run_move()
    {
        const int clock = platform::millisecs();
        int steps = 0;
        while (balls_moving() && platform::millisecs() == clock && steps < 5000) {
            animate_balls();
            ++steps;
        }
        return steps;
    }

    // Balls whose dish is d, travelling or not: right after a sowing has begun its balls still
    // name their source dish, so this is the board as the move before left it.
    static int board_count(int d)
    {
        int n = 0;
        for (int i = 1; i <= ball_count; ++i)
            n += mancala.balls[i].dish == d ? 1 : 0;
        return n;
    }

    static int first_ball_in(int d)
    {
        for (int i = 1; i <= ball_count; ++i)
            if (mancala.balls[i].dish == d)
                return i;
        return 0;
    }
};
