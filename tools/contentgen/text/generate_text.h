#pragma once
#include <filesystem>

// Writes the text pages under out/text.
void generate_text(const std::filesystem::path& out);
