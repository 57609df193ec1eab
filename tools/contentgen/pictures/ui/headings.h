#pragma once
#include <filesystem>

// The illustrated headings of the three book pages (how to play, how to win, puzzle notes).
void write_book_headings(const std::filesystem::path& out);
