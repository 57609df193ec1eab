#pragma once

// The unfinished jigsaw's own save: icon name + "_hexagon2.txt", 111 lines.

// True when every piece is locked.
bool hexagon_solved();
// Writes the pieces (or deletes the file once the puzzle is solved); nothing while the puzzle
// has not been loaded in this run.
void save_hexagon();
// Reads the pieces back; false when there is no file.
bool load_hexagon_progress();
