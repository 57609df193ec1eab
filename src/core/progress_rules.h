#pragma once

// Found, won and mastered games; found and solved puzzles. Every change saves the progress.

int find_game();
void mark_game_found();
void record_game_win();
int find_puzzle();
void mark_puzzle_found();
void mark_puzzle_solved();
