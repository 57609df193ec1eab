#pragma once
#include <filesystem>

// The two words of the game's title, "Lumivex" and "Harrowen", as a gold logo.
void write_title_pictures(const std::filesystem::path& out);
