#pragma once
#include <string>

// The hexagon jigsaw on the "puzzle" screen: 22 pieces dragged home on a blue table.

// One pass of the screen.
void hexagon_screen();
// Creates the 22 piece records with their homes from "images/hexagon2/pieces.txt"; a missing list
// ends the program with "Can't find " + its path, a home off the screen with "Can't read " + it.
void read_piece_homes();
// Loads the pieces (a missing piece picture is fatal: "Can't find " + its path), their pictures and the neighbour
// lists, building the picture up on screen.
void load_hexagon();
// A piece is in the player's hand.
bool hexagon_piece_carried();
// Opened again from the Puzzle Book: a solved jigsaw is played again from the start, its pieces
// bursting apart first.
void replay_hexagon();
// Starts the puzzle afresh: scatters the pieces, clears groups and locks, plays the shatter music.
void shuffle_hexagon();
// Starts the flight of the pieces from home to where they were scattered.
void start_shatter();
// Uncovers the picture at the path from the bottom row up; a left click shows it at once.
void picture_wipe(const std::string& path);
