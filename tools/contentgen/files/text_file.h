#pragma once
#include <filesystem>
#include <string>
#include <vector>

// Writes lines as the game's text files are: one byte a character, every line ended by CR LF.
// Throws when the file cannot be written.
void write_text_lines(const std::filesystem::path& file, const std::vector<std::string>& lines);
