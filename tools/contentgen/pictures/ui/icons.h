#pragma once
#include <filesystem>

// The icon screen's pictures: the sheet of six creatures, each creature's large picture, its
// glow, its small corner icon and its mancala portrait.
void write_icon_pictures(const std::filesystem::path& out);
