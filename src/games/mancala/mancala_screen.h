#pragma once

// The mancala screen against the Wizard: one pass per call while the game runs.

void mancala_screen();
// The pictures, balls, dish centres and the "New round" button, once per run.
void load_mancala();
// A left click on one of the player's dishes during his turn starts that sowing.
void player_move();
