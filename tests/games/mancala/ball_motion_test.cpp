// Dish geometry, ball places and layers, and the balls' travel along the lanes and round corners.
#include <algorithm>

#include "board_fixture.h"
#include "games/mancala/ball_drawing.h"
#include "layout/mancala.h"

namespace {

using motion_test = board_test;

// Opposite dishes share a column, and their numbers add up to 14: dish 8 gives column 14 - 8 = 6
// and so lies under dish 6, while 13 gives 1 and lies under dish 1. The capture tests below rely
// on these pairs.
TEST_F(motion_test, dish_centres_lie_in_two_rows_of_the_layout_s_columns)
{
    // The Wizard's store on the left and his row above, left to right; yours on the right and
    // your row below, right to left.
    for (int d = 0; d < dish_count; ++d) {
        const int column = d <= player_store ? d : dish_count - d;
        const int row = d == 0 || d == player_store ? 0 : d < player_store ? -1 : 1;
        EXPECT_EQ(mancala.dish_x[d], board_left + column * dish_spacing) << "dish " << d;
        EXPECT_EQ(mancala.dish_y[d], board_mid_y + row * row_offset) << "dish " << d;
    }
}

struct place_case {
    int already;  // balls resting in the store before
    int z;        // the layer the next one lies in
};

TEST_F(motion_test, a_placed_ball_takes_the_next_position_layer_by_layer)
{
    // A layer holds 21 balls, so the cases stand on both sides of each change: with 20 there the
    // next ball is the 21st and still lies in layer 0, with 21 it opens layer 1, and with 42 layer
    // 2.
    const place_case cases[] = {{0, 0}, {2, 0}, {20, 0}, {21, 1}, {23, 1}, {42, 2}, {43, 2}};
    for (const place_case& c : cases) {
        board_counts counts{};
        counts[player_store] = c.already;
        // The rest go to dish 8 because set_board insists on 48 balls. Even at 43 already in the
        // store, 5 are left here, so first_ball_in finds one to move.
        counts[8] = ball_count - c.already;
        set_board(counts);
        const int slot = first_ball_in(8);
        mancala.balls[slot].dish = dish_in_hand;
        place_ball(slot, player_store);
        const mancala_type& b = mancala.balls[slot];
        EXPECT_EQ(b.dish, player_store);
        EXPECT_EQ(b.z, c.z) << "ball " << c.already + 1;
        // The places of the table in turn, from the first again on each layer.
        const ball_offset_row& place = ball_offset_table[static_cast<size_t>(c.already) % ball_offset_table.size()];
        EXPECT_FLOAT_EQ(b.x, static_cast<float>(mancala.dish_x[player_store] + place.dx)) << "ball " << c.already + 1;
        EXPECT_FLOAT_EQ(b.y, static_cast<float>(mancala.dish_y[player_store] + place.dy)) << "ball " << c.already + 1;
        // Place 21 % 21 = 0 is the first again, so this ball differs from the store's first only
        // in z. The store's balls have lower slots than dish 8's, so first_ball_in still returns
        // the one laid first.
        if (c.already == 21) {
            const mancala_type& first = mancala.balls[first_ball_in(player_store)];
            EXPECT_EQ(first.x, b.x) << "the 22nd lies on the first";
            EXPECT_EQ(first.y, b.y);
            EXPECT_EQ(first.z, 0);
        }
    }
}

TEST(centring_shift, small_clusters_in_the_board_band_are_drawn_left)
{
    struct shift_case {
        float y;
        int count, shift;
    };
    // The y values 137 and 545 are the outermost that shift and 136 and 546 the nearest that do
    // not, so both ends of the band are held to the pixel.
    const shift_case cases[] = {
        {342, 1, 0}, {342, 2, -16}, {342, 3, -16}, {342, 4, -8}, {342, 5, 0}, {342, 0, 0},
        {136, 2, 0}, {137, 2, -16}, {545, 3, -16}, {546, 3, 0},  {593, 4, 0}, {91, 2, 0},
    };
    for (const shift_case& c : cases)
        EXPECT_EQ(centring_shift(c.y, c.count), c.shift) << "y " << c.y << " count " << c.count;
}

TEST_F(motion_test, the_players_balls_drop_to_the_lower_lane_and_the_wizards_rise_to_the_upper)
{
    set_board({0, 4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4});
    const int player_ball = first_ball_in(10), wizard_ball = first_ball_in(3);
    const float py = mancala.balls[player_ball].y, wy = mancala.balls[wizard_ball].y;
    start_hop(player_ball);
    start_hop(wizard_ball);
    const mancala_type &p = mancala.balls[player_ball], &w = mancala.balls[wizard_ball];
    // Starting a hop moves the ball 140 pixels to its lane at once, before any animation step.
    // Over the 40 steps of a leg, 2.975 adds up to 119 pixels along the lane and 12.55 to 502
    // between the lanes.
    EXPECT_FLOAT_EQ(p.y, py + 140);
    EXPECT_FLOAT_EQ(p.dx, 2.975f);
    EXPECT_FLOAT_EQ(p.dy, 12.55f);
    EXPECT_FLOAT_EQ(w.y, wy - 140);
    EXPECT_FLOAT_EQ(w.dx, -2.975f);
    EXPECT_FLOAT_EQ(w.dy, -12.55f);
    EXPECT_EQ(p.moving, along_lane);
    EXPECT_EQ(w.moving, along_lane);
}

struct corner_case {
    const char* who;
    int turn;
    board_counts counts;
    int source, dest;
    int column;    // the dish whose column the ball changes lanes at last
    float lane_y;  // the lane it reaches there
};

TEST_F(motion_test, balls_change_lanes_at_the_movers_corners_and_land_straight_from_the_lane)
{
    const corner_case cases[] = {
        // Down dish 1's column, never past store 0's, landing in 13 at the end of the drop.
        {"player",
         player_side,
         {0, 4, 4, 4, 4, 4, 4, 0, 8, 4, 4, 4, 0, 4},
         8,
         13,
         13,
         board_mid_y + row_offset + track_offset},
        // Up dish 8's column, never past store 7's, landing in 6 at the end of the climb.
        {"Wizard",
         wizard_side,
         {0, 8, 4, 4, 4, 0, 4, 0, 4, 4, 4, 4, 4, 4},
         1,
         6,
         6,
         board_mid_y - row_offset - track_offset},
    };
    for (const corner_case& c : cases) {
        set_board(c.counts);
        mancala.turn = c.turn;
        sow(c.source);
        int slot = 0;
        // Eight balls go to eight different dishes, so one alone is bound for c.dest. From dish 8
        // they go to 7, 6, 5, 4, 3, 2, 1 and 13. Slots count from 1, which leaves 0 to mean none
        // found.
        for (int i = 1; i <= ball_count; ++i)
            if (mancala.balls[i].dest == c.dest)
                slot = i;
        ASSERT_NE(slot, 0) << c.who;
        const mancala_type& b = mancala.balls[slot];
        // The ball keeps its offset from the dish's centre as it travels. The sowing has already
        // put it on its lane, so the 140 is taken off again to get the offset it had at rest.
        const float off_x = b.x - static_cast<float>(mancala.dish_x[c.source]);
        const float off_y = b.y - static_cast<float>(mancala.dish_y[c.source]) +
                            (c.turn == player_side ? -140.f : 140.f);
        float min_x = b.x, max_x = b.x, last_x = b.x, last_y = b.y;
        int steps = 0;
        // The bound on steps makes a ball that never lands fail the count below instead of hanging
        // the test.
        while (b.moving != at_rest && steps < 1000) {
            last_x = b.x;
            last_y = b.y;
            animate_balls();
            ++steps;
            // The landing step puts the ball at a place in its dish, which is no part of the
            // route, so the extremes are taken only while it still moves.
            min_x = std::min(min_x, b.moving ? b.x : min_x);
            max_x = std::max(max_x, b.moving ? b.x : max_x);
        }
        EXPECT_EQ(steps, 360) << c.who << ": a hop, a lane change, six hops and a lane change";
        EXPECT_EQ(b.dish, c.dest) << c.who;
        // The landing step ends the lane change, then the ball jumps into its dish.
        const bool player = c.turn == player_side;
        // The last position seen on the way is one step short of the lane, so that step is added
        // here, down for the player and up for the Wizard. The x needs no such step, as it stays
        // the same during a lane change.
        const float end_y = last_y + (player ? hop_dy : -hop_dy);
        const float column_x = static_cast<float>(mancala.dish_x[c.column]) + off_x;
        EXPECT_NEAR(last_x, column_x, 0.01f) << c.who;
        EXPECT_NEAR(end_y, c.lane_y + off_y, 0.01f) << c.who;
        if (player)
            EXPECT_GE(min_x, column_x - 0.01f) << "never past store 0's column";
        else
            EXPECT_LE(max_x, column_x + 0.01f) << "never past store 7's column";
    }
}

TEST_F(motion_test, fourteen_balls_the_lower_slot_lands_first_and_the_other_goes_round_again)
{
    // A round for the player has 13 dishes, as store 0 is left out. Ball 13 therefore comes back
    // to dish 10 and ball 14 goes to 9, like ball 1. The dish's balls lie in consecutive slots,
    // hence first + 13.
    set_board({0, 4, 4, 4, 4, 4, 4, 0, 4, 0, 14, 2, 2, 2});
    const int first = first_ball_in(10), fourteenth = first + 13;
    sow(10);
    ASSERT_EQ(mancala.balls[first].dest, 9);
    ASSERT_EQ(mancala.balls[fourteenth].dest, 9);
    for (int step = 0; step < 40; ++step)
        animate_balls();
    EXPECT_EQ(mancala.balls[first].moving, at_rest);
    EXPECT_EQ(mancala.balls[first].dish, 9);
    EXPECT_NE(mancala.balls[fourteenth].moving, at_rest);
    int steps = 40;
    while (mancala.balls[fourteenth].moving != at_rest && steps < 1000) {
        animate_balls();
        ++steps;
    }
    // That is 15 legs of 40 steps: three hops to store 7, a lane change, six hops to dish 1's
    // column, a lane change and four hops to dish 9.
    EXPECT_EQ(steps, 600) << "once round the board";
    EXPECT_EQ(mancala.balls[fourteenth].dish, 9);
    EXPECT_FLOAT_EQ(mancala.balls[fourteenth].x, 693.0f + 31.0f) << "the dish's second place";
}

TEST_F(motion_test, a_capture_from_dish_9_slides_two_columns_on_both_lanes_into_store_7)
{
    // The single ball of dish 10 ends in the empty dish 9, opposite dish 5 with its 3 balls, so 1
    // + 3 = 4 balls slide.
    set_board({0, 4, 4, 4, 4, 3, 4, 2, 4, 0, 1, 6, 6, 6});
    sow(10);
    // Exactly one hop is played, to look at the slide just as it begins; run_move would play it to
    // its end.
    for (int step = 0; step < 40; ++step)
        animate_balls();
    ASSERT_EQ(mancala.capture_dish, 5);
    ASSERT_EQ(mancala.capture_steps, 80);
    int sliding = 0;
    for (int i = 1; i <= ball_count; ++i) {
        const mancala_type& b = mancala.balls[i];
        if (b.moving != capture_slide)
            continue;
        ++sliding;
        EXPECT_EQ(b.dest, player_store);
        // Sliding balls still name the dish they came from, which tells the two lanes apart. The
        // tolerance leaves room for their different places within the dish.
        EXPECT_NEAR(b.y, b.dish == 9 ? mancala.dish_y[9] + track_offset : mancala.dish_y[5] - track_offset, 52)
            << "on the lane outside its row";
    }
    EXPECT_EQ(sliding, 4);
    const int steps = run_move();
    EXPECT_EQ(steps, 80);
    EXPECT_EQ(board_count(player_store), 2 + 4);
    EXPECT_EQ(board_count(5), 0);
    EXPECT_EQ(board_count(9), 0);
}

}  // namespace
