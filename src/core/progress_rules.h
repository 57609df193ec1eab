#pragma once

#include "core/world_records.h"

// Found, won and mastered games; found and solved puzzles. Every change saves the progress.

int find_game();
void mark_game_found();
void record_game_win();
// The current puzzle: the first whose scene is the current scene or whose name is puzzle_name,
// each slot tested by scene first; 0 when none. (The count is a parameter for tests.)
int find_puzzle(int count = puzzle_count());
void mark_puzzle_found();
void mark_puzzle_solved();
