/*
 * Carries a round from move to move. Both sides follow one path: reset_move_state, then
 * start_sowing, which stores the whole outcome in mancala.move, then step_move until the balls
 * have acted it out. Only then does mancala.turn change, so the stored move must stay untouched
 * meanwhile.
 */
#include "games/mancala/turn_flow.h"

#include "core/progress_rules.h"
#include "core/state.h"
#include "core/world_records.h"
#include "games/mancala/ball_board.h"
#include "games/mancala/ball_motion.h"
#include "games/mancala/mancala_drawing.h"
#include "games/mancala/mancala_state.h"
#include "games/mancala/sowing.h"
#include "games/mancala/wizard.h"
#include "platform/display/display.h"
#include "platform/input/events.h"
#include "platform/system/clock.h"
#include "presentation/sound.h"

namespace {

constexpr int mastery_wins = 4;
constexpr int thinking_ms = 1000;

}  // namespace

void deal_round()
{
    games_type& game = world.games[app.game_index];
    if (game.wins == mastery_wins)
        game.wins = 0;
    lay_balls(deal_board(platform::rand_int));
    mancala.turn = player_side;
    reset_move_state();
}

void reset_move_state()
{
    for (int i = 1; i <= ball_count; ++i) {
        mancala.balls[i].dest = 0;
        mancala.balls[i].moving = at_rest;
    }
    mancala.last_dish = 1;
    mancala.capture_steps = 0;
    mancala.capture_dish = 0;
    mancala.wizard_dish = 0;
    mancala.move = sowing_type{};
}

void start_sowing(int dish)
{
    // The board is read before send_balls sets the balls moving, as travelling ones are not
    // counted.
    mancala.move = sow(resting_board(), dish, mancala.turn);
    send_balls(dish, mancala.move);
}

bool step_move()
{
    switch (step_balls()) {
    case step_end::nothing: return false;
    case step_end::sowing:
        mancala.last_dish = mancala.move.last_dish;
        // A capture adds a second leg: the turn stays with the mover until its slide ends too.
        if (mancala.move.capture_dish != 0) {
            start_capture(mancala.move.capture_dish);
            return false;
        }
        break;
    case step_end::capture: break;
    }
    // The move is over: the turn goes where the rules sent it.
    mancala.turn = mancala.move.turn;
    // On a finished board the Wizard gets no reply; check_round settles it instead.
    return mancala.turn == wizard_side && !round_over(mancala.move.board);
}

void animate_balls()
{
    if (step_move())
        wizard_move();
}

void wizard_move()
{
    // Shown before the sleep, which blocks the program; the reset comes after it, so the last
    // move's highlights stay visible meanwhile.
    draw_mancala();
    platform::present();
    platform::sleep_ms(thinking_ms);
    // Clicks made while the Wizard thinks are not kept for the player's next turn.
    platform::drop_input_of_blocking_frames();
    reset_move_state();
    const int choice = choose_wizard_dish(resting_board(), platform::rand_int);
    if (choice == 0)
        return;
    mancala.wizard_dish = choice;
    start_sowing(choice);
}

void check_round()
{
    const dish_counts board = resting_board();
    if (round_over(board)) {
        // Already settled: without this the sound and the win would repeat every pass.
        if (mancala.turn == round_over_turn)
            return;
        if (player_wins(board)) {
            play_magic();
            record_game_win();
        } else {
            play_cello();
        }
        mancala.turn = round_over_turn;
        return;
    }
    mancala.turn = hand_over(board, mancala.turn);
}
