#pragma once
#include <filesystem>

// Writes the pictures of the mini-games and the books: mancala board and balls, the hexagon jigsaw
// with its piece list, the reward title, the palette, the Game Book and Puzzle Book pictures.
void generate_game_pictures(const std::filesystem::path& out);
