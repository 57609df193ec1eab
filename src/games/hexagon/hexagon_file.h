#pragma once

#include <string>

// The unfinished jigsaw's own save: icon name + "_hexagon2.txt", 111 lines.

// The file's name for the player of that icon.
std::string hexagon_file_name(const std::string& icon_name);

// True when every piece is locked.
bool hexagon_solved();
// Writes the pieces (or deletes the file once the puzzle is solved); nothing while the puzzle
// has not been loaded in this run.
void save_hexagon();
// Reads the pieces back; false when there is no file, or when it is damaged (a number outside
// what the pieces can take, a stack without every piece once): the puzzle then starts afresh and
// its next save replaces the file.
bool load_hexagon_progress();
