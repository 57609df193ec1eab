#pragma once
#include <string>

// The mancala screen as it is drawn: the board, its balls and highlights, the message, the score
// and the button; the screen's passes and the Wizard's thinking frame both draw it.

// The button page of the screen's one button, "New round".
constexpr const char* mancala_button_page = "mancala";

// The whole board with its messages, score and button.
void draw_mancala();
void draw_mancala_message();
// The one line the message box shows for the state of the round.
std::string mancala_message();
