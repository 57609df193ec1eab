#pragma once

// The mancala screen: one frame of the game against the Wizard.
void mancala_screen();
// Begins the reward animation for a mastered mancala.
void start_reward();
