#pragma once
#include <filesystem>

// Writes the sprites and interface pictures (icons, menu, buttons, books, mancala, jigsaw) under out/.
void generate_ui_pictures(const std::filesystem::path& out);
