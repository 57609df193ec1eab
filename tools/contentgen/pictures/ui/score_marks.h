#pragma once
#include <filesystem>

// The score under the mancala board: four stars, k of them lit, for k = 0 to 4.
void write_score_marks(const std::filesystem::path& out);
