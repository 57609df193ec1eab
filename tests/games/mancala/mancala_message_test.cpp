// The one line of the message box for each state of the round, first matching row first.
#include <string>

#include "board_fixture.h"
#include "games/mancala/mancala_drawing.h"

namespace {

// Each case below sets the turn, the board, a moving ball or none, and the two dish markers, then
// compares the text with the one expected. Several conditions often hold at once, so the cases
// settle which message wins: a finished round beats a moving capture, and a moving ball beats the
// extra-go text.
struct message_case {
    int turn;
    board_counts board;
    bool moving;
    int capture_dish, last_dish;
    const char* message;
};

using message_test = board_test;

TEST_F(message_test, each_state_of_the_round_has_its_line)
{
    const board_counts full{0, 4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4};
    const board_counts wizard_empty{20, 0, 0, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4, 4};
    const board_counts player_empty{4, 4, 4, 4, 4, 4, 4, 20, 0, 0, 0, 0, 0, 0};
    const message_case cases[] = {
        {round_over_turn, full, true, 5, 7, "Game Over"},
        {player_side, full, true, 5, 1, "Well done! Extra goodies for you!"},
        {player_side, full, true, 0, 7, "Making your move"},
        {player_side, wizard_empty, false, 0, 7, "You have scored another go by ending in your target dish"},
        {player_side, wizard_empty, false, 0, 1, "The Wizard has no possible move - your move"},
        {player_side, full, false, 3, 0, "Click on one of the bottom six dishes"},
        {wizard_side, player_empty, true, 0, 1, "You have no possible move - the Wizard moves on!"},
        {wizard_side, full, false, 0, 0, "Please wait while the Wizard has his turn"},
    };
    for (const message_case& c : cases) {
        set_board(c.board);
        mancala.turn = c.turn;
        mancala.capture_dish = c.capture_dish;
        mancala.last_dish = c.last_dish;
        // The hopping ball comes from the mover's row, dish 1 or 8. first_ball_in gives 0 for an
        // empty dish, so a moving case needs balls there.
        if (c.moving)
            start_hop(first_ball_in(c.turn == wizard_side ? 1 : 8));
        EXPECT_EQ(mancala_message(), c.message);
    }
}

}  // namespace
