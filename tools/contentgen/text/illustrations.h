#pragma once
#include <filesystem>

// The small drawings the book pages show between their lines, under out/images/book/pages/.
void write_book_illustrations(const std::filesystem::path& out);
