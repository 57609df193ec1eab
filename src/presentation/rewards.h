#pragma once

// A mastered game's reward, started from its mini-game's row.

// Starts the reward of the game named by game_name: its music and its screen. A game without a
// reward shows only the wait message.
void start_reward();
