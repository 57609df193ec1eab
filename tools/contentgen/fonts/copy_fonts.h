#pragma once
#include <filesystem>

// The game's two fonts, copied from the system's free stand-ins (see the CMake file).
void copy_fonts(const std::filesystem::path& out);
