#pragma once
#include <filesystem>

// The jobs that write the pictures of the mini-games and the books.
void write_mancala_board(const std::filesystem::path& out);   // board, overlay, the Game Book's picture of it
void write_mancala_pieces(const std::filesystem::path& out);  // balls, dish lights, the palette
void write_reward_title(const std::filesystem::path& out);
void write_game_book_frames(const std::filesystem::path& out);  // the clue and the gold frame
void write_jigsaw_pictures(const std::filesystem::path& out);   // pieces, glows, homes, Puzzle Book picture
