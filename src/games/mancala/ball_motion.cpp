#include "games/mancala/ball_motion.h"

#include <cstdlib>

#include "games/mancala/ball_board.h"
#include "games/mancala/mancala_state.h"
#include "layout/mancala.h"

namespace {

constexpr int layer_size = 21;  // positions of one layer; a higher layer reuses them

// Where a ball travelling along a lane turns to change lanes, and which dish it passes once it
// has changed lanes; both depend on whose move it is.
struct corners_type {
    int turn_a = 0, turn_b = 0;  // horizontal travel turns vertical at these dishes
    int renumber_from = 0, renumber_to = 0;
};

corners_type corners()
{
    if (mancala.turn == player_side)
        return {player_store, 1, 1, 13};
    return {wizard_store, 8, 8, 6};
}

// Puts the ball at place k (from 1) of the dish: places 1..21 in layer 0, then again a layer up.
void put_in_dish(mancala_type& b, int dish, int k)
{
    int z = 0;
    if (k > 2 * layer_size) {
        z = 2;
        k -= 2 * layer_size;
    }
    if (k > layer_size) {
        z = 1;
        k -= layer_size;
    }
    const ball_offset o = ball_offset_at(k);
    b.x = static_cast<float>(mancala.dish_x[dish] + o.dx);
    b.y = static_cast<float>(mancala.dish_y[dish] + o.dy);
    b.dish = dish;
    b.z = z;
}

}  // namespace

ball_offset ball_offset_at(int k)
{
    if (k < 1 || k > static_cast<int>(ball_offset_table.size()))
        return {};
    return {ball_offset_table[k - 1].dx, ball_offset_table[k - 1].dy};
}

void fill_dish_positions()
{
    for (int i = 0; i <= 7; ++i) {
        mancala.dish_x[i] = board_left + dish_spacing * i;
        mancala.dish_y[i] = board_mid_y;
    }
    for (int i = 1; i <= 6; ++i) {
        mancala.dish_y[i] = board_mid_y - row_offset;
        mancala.dish_x[14 - i] = mancala.dish_x[i];
        mancala.dish_y[14 - i] = board_mid_y + row_offset;
    }
}

void lay_balls(const dish_counts& board)
{
    int slot = 1;
    for (int d = 0; d < dish_count; ++d)
        for (int k = 1; k <= board[d]; ++k)
            put_in_dish(mancala.balls[slot++], d, k);
}

void send_balls(int dish, const sowing_type& move)
{
    int k = 0;
    for (int i = 1; i <= ball_count && k < move.sown; ++i) {
        mancala_type& b = mancala.balls[i];
        if (b.dish != dish || b.moving != at_rest)
            continue;
        b.dest = move.dests[k++];
        start_hop(i);
    }
}

void start_hop(int slot)
{
    mancala_type& b = mancala.balls[slot];
    b.dx = hop_dx;
    b.dy = hop_dy;
    if (b.dish < player_store) {
        b.dx = -hop_dx;
        b.dy = -hop_dy;
        b.y -= track_offset;
    } else {
        b.y += track_offset;
    }
    b.steps = 0;
    b.moving = along_lane;
}

step_end step_balls()
{
    // A plain pointer keeps the step cheap in unoptimised builds too, where tests take it millions
    // of times.
    mancala_type* const balls = mancala.balls.data();
    const corners_type c = corners();
    bool arrived = false, capture_done = false;
    for (int i = 1; i <= ball_count; ++i) {
        mancala_type& b = balls[i];
        const int m = b.moving;
        if (m == at_rest)
            continue;
        if (m == along_lane || m == between_lanes) {
            if (m == along_lane)
                b.x += b.dx;
            else
                b.y += b.dy;
            if (++b.steps < hop_steps)
                continue;
            b.steps = 0;
            // A lane change at the mover's store leaves the ball over the store it has just passed
            // on its lane: only a lane change that brings it to a new dish lets it land there.
            bool new_dish = m == along_lane;
            if (m == between_lanes) {
                b.moving = along_lane;
                b.dx = -b.dx;
                if (b.dish == c.renumber_from) {
                    b.dish = c.renumber_to;
                    new_dish = true;
                }
            } else {
                b.dish = b.dish == 0 ? 13 : b.dish - 1;
            }
            if (new_dish && b.dish == b.dest && !arrived) {
                arrived = true;
                b.dish = dish_in_hand;
                b.moving = at_rest;
                place_ball(i, b.dest);
            } else if (m == along_lane && (b.dish == c.turn_a || b.dish == c.turn_b)) {
                b.dy = -b.dy;
                b.moving = between_lanes;
            }
        } else if (m == capture_slide) {
            b.x += b.dx;
            if (++b.steps == mancala.capture_steps)
                capture_done = true;
        }
    }
    if (!capture_done)
        return arrived && !balls_moving() ? step_end::sowing : step_end::nothing;
    for (int i = 1; i <= ball_count; ++i) {
        mancala_type& b = balls[i];
        if (b.moving != capture_slide)
            continue;
        b.moving = at_rest;
        place_ball(i, b.dest);
    }
    mancala.capture_steps = 0;
    return step_end::capture;
}

void place_ball(int slot, int dish)
{
    mancala_type& b = mancala.balls[slot];
    put_in_dish(b, dish, count_balls(dish) + 1);
    b.dest = 0;
}

void start_capture(int dish)
{
    mancala.capture_dish = dish;
    const bool player = mancala.turn == player_side;
    const int store = player ? player_store : wizard_store;
    const float v = player ? hop_dx : -hop_dx;
    mancala.capture_steps = std::abs(store - dish) * hop_steps;
    for (int i = 1; i <= ball_count; ++i) {
        mancala_type& b = mancala.balls[i];
        if (b.dish != dish && b.dish != 14 - dish)
            continue;
        b.moving = capture_slide;
        b.dest = store;
        b.steps = 0;
        b.dx = v;
        b.y += b.dish >= player_store ? track_offset : -track_offset;
    }
}
