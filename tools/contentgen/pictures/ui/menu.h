#pragma once
#include <filesystem>

// The main menu's strips of nine entries, unlit and lit, and the halo behind the player's icon.
void write_menu_pictures(const std::filesystem::path& out);
