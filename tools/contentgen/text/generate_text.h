#pragma once
#include <filesystem>

// Writes the text pages under out/text and the drawings they show under out/images/book/pages.
void generate_text(const std::filesystem::path& out);
