#pragma once
#include <filesystem>

// Writes the text pages under out/text, in the game's mark-up and line ends.
void write_text_pages(const std::filesystem::path& out);
