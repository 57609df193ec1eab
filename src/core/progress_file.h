#pragma once

#include <string>
#include <vector>

// The player's progress file, save_dir + the icon's name + ".txt", written whole at each
// milestone and at quitting; and where play resumes.
//
// Its lines: the puzzles' found flags and their solved flags (one character a puzzle, in row
// order), the first game's state and wins, the screen, the scene, game_name, puzzle_name,
// reward_return and the scene before; then the state and wins of every later game in row order.
// A row added at the end of its kind moves no line, so every older file reads as it did.

struct game_progress_type {
    int state = 0;
    int wins = 0;
};

// What a file written by a build with more rows holds for games and puzzles this build lacks:
// read with the file and written back with the next save, so that the player finds them again
// in that build. Lives from one load of a player's file to the next.
struct later_rows_state {
    std::vector<game_progress_type> games;  // in that build's row order
    std::string found, solved;              // their flag characters
};

extern later_rows_state later_rows;

// Writes the file (nothing while no player is chosen), then the mini-games' own files.
void save_progress();
// Reads the chosen player's file and enters its scene through the world's way in (the game's
// parts); a player without one is new and starts in the arrival scene.
void load_progress();
// The screen where play continues: the saved one when it can run on the state saved with it
// (else "scene"); "intro" for a new player.
void resume_play();
// Removes what saves killed half-way left in save_dir: the temporary files beside "options.txt"
// and every player's files (the files themselves are whole, old or new).
void remove_stale_temporaries();
