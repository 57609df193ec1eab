#include "games/mancala/ball_board.h"

#include "games/mancala/mancala_state.h"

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
        const int d = b.moving == at_rest ? b.dish : b.dest;
        if (d >= 0 && d < dish_count)
            ++c[d];
    }
    return c;
}

bool side_empty(int side) { return side_empty(resting_board(), side); }
