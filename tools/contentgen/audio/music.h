#pragma once
// The music tracks: title, icons, the flight flourish, the jigsaw's shatter and solve, the reward.
#include <filesystem>

void generate_music(const std::filesystem::path& out);
