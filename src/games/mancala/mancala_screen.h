#pragma once
#include <string>

// The mancala screen against the Wizard: one pass per call while the game runs.

void mancala_screen();
// The pictures, balls, dish centres and the "New round" button, once per run.
void load_mancala();
// A left click on one of the player's dishes during his turn starts that sowing.
void player_move();
// The whole board with its messages, score and button.
void draw_mancala();
void draw_mancala_message();
// The one line the message box shows for the state of the round.
std::string mancala_message();
