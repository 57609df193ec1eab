/*
 * Carries a round through on the balls themselves: deals them, sends a sowing off, settles it and
 * ends the round. start_sowing gives each ball its destination and notes where the last one
 * belongs; resolve_move settles the move once the balls rest, and again after a capture slide. The
 * turn must stay the mover's until resolve_move passes it on, because destinations, lane changes
 * and captures are read from it.
 */
#include "games/mancala/mancala_rules.h"

#include "core/progress_rules.h"
#include "core/state.h"
#include "core/world_records.h"
#include "games/mancala/ball_motion.h"
#include "games/mancala/mancala_state.h"
#include "platform/clock.h"
#include "presentation/sound.h"

namespace {

constexpr int mastery_wins = 4;

// Deals 24 balls over the six dishes of one side from slot `slot` on; returns the next free slot.
int deal_side(int side, int slot)
{
    int limit = 5, sum = 0;
    for (int i = 0; i < 6; ++i) {
        const int dish = first_dish(side) + i;
        if (sum > 18)
            --limit;
        int e = platform::rand_int(3, limit);
        if (i == 5)
            e = balls_per_side - sum;
        sum += e;
        for (int k = 1; k <= e; ++k) {
            mancala_type& b = mancala.balls[slot++];
            const ball_offset o = ball_offset_at(k);
            b.dish = dish;
            // A dish is dealt at most 9 balls, the rest after five dishes of 3, so the 21 places
            // of the bottom layer are enough.
            b.z = 0;
            b.x = static_cast<float>(mancala.dish_x[dish] + o.dx);
            b.y = static_cast<float>(mancala.dish_y[dish] + o.dy);
        }
    }
    return slot;
}

} // namespace

// The counts below walk the balls through a plain pointer: each animation step counts, and tests
// take millions of steps in unoptimised builds.
int count_balls(int dish)
{
    const mancala_type* const balls = mancala.balls.data();
    int n = 0;
    for (int i = 1; i <= ball_count; ++i)
        if (balls[i].dish == dish && balls[i].moving == at_rest)
            ++n;
    return n;
}

bool balls_moving()
{
    const mancala_type* const balls = mancala.balls.data();
    for (int i = 1; i <= ball_count; ++i)
        if (balls[i].moving != at_rest)
            return true;
    return false;
}

dish_counts resting_board()
{
    // A ball whose dish number is outside 0..13 is left out, which keeps the index within the
    // array.
    dish_counts c{};
    for (int i = 1; i <= ball_count; ++i) {
        const mancala_type& b = mancala.balls[i];
        if (b.moving == at_rest && b.dish >= 0 && b.dish < dish_count)
            ++c[b.dish];
    }
    return c;
}

dish_counts landing_board()
{
    dish_counts c{};
    for (int i = 1; i <= ball_count; ++i) {
        const mancala_type& b = mancala.balls[i];
        // A travelling ball counts at its destination, so during a capture slide the captured
        // balls are already in the store.
        const int d = b.moving == at_rest ? b.dish : b.dest;
        if (d >= 0 && d < dish_count)
            ++c[d];
    }
    return c;
}

bool side_empty(int side)
{
    return side_empty(resting_board(), side);
}

bool round_over()
{
    return round_over(resting_board());
}

void deal_round()
{
    games_type& game = world.games[app.game_index];
    if (game.wins == mastery_wins)
        game.wins = 0;
    // The Wizard's 24 balls take slots 1..24 and the player's 25..48. Dealing leaves the movement
    // fields alone; reset_move_state below brings the balls to rest.
    const int slot = deal_side(wizard_side, 1);
    deal_side(player_side, slot);
    mancala.turn = player_side;
    reset_move_state();
}

void reset_move_state()
{
    for (int i = 1; i <= ball_count; ++i) {
        mancala.balls[i].dest = 0;
        mancala.balls[i].moving = at_rest;
    }
    // Dish 1 is not a store, so a new round shows no store highlight and no message about another
    // go.
    mancala.last_dish = 1;
    mancala.capture_steps = 0;
    mancala.capture_dish = 0;
    mancala.wizard_dish = 0;
    mancala.wizard_to_reply = false;
}

void start_sowing(int dish)
{
    int n = dish;
    for (int i = 1; i <= ball_count; ++i) {
        mancala_type& b = mancala.balls[i];
        if (b.dish != dish || b.moving != at_rest)
            continue;
        // Three balls from the player's dish 10 go to 9, 8 and 7, his store. The path has 13
        // dishes, so a 13th ball comes back to the dish it left.
        n = next_dish(n, mancala.turn);
        b.dest = n;
        start_hop(i);
    }
    mancala.sowing_end = n;
}

void resolve_move()
{
    if (balls_moving())
        return;
    // A long sowing may land its balls out of slot order; the move ends where the rules' last
    // ball goes, so the outcome never depends on the animation.
    if (mancala.capture_steps == 0)
        mancala.last_dish = mancala.sowing_end;

    const int turn = mancala.turn;
    const int dish = mancala.last_dish;
    // A single ball means the last dish was empty before it landed, and 14 - dish faces it. The
    // in_row tests keep out the stores, as 7 would face itself. start_capture takes the
    // Wizard's-row dish, so a player's move ending in 11 passes 3. After the slide both dishes are
    // empty, so the next call finds no second capture.
    if (count_balls(dish) == 1 && count_balls(14 - dish) > 0) {
        if (turn == player_side && in_row(dish, player_side))
            start_capture(14 - dish);
        else if (turn != player_side && in_row(dish, wizard_side))
            start_capture(dish);
    }
    if (balls_moving())
        return;

    // 3 - turn swaps sides 1 and 2; ending in the mover's own store keeps the turn.
    if (mancala.last_dish != own_store(turn))
        mancala.turn = 3 - turn;
    if (round_over())
        return;
    if (mancala.turn == player_side && side_empty(player_side))
        mancala.turn = wizard_side;
    // With the Wizard's row empty no reply is asked for; check_round hands the turn back to the
    // player.
    if (mancala.turn == wizard_side && !side_empty(wizard_side))
        mancala.wizard_to_reply = true;
}

void check_round()
{
    if (round_over()) {
        // The result is handled once: later calls find the turn already at round_over_turn and
        // leave before the sound and the win are repeated.
        if (mancala.turn == round_over_turn)
            return;
        if (count_balls(wizard_store) < count_balls(player_store)) {
            play_magic();
            record_game_win();
        } else {
            play_cello();
        }
        mancala.turn = round_over_turn;
        return;
    }
    if (side_empty(player_side))
        mancala.turn = wizard_side;
    if (side_empty(wizard_side))
        mancala.turn = player_side;
}
