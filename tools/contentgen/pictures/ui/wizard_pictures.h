#pragma once
#include <filesystem>

// The Wizard twice: standing on the menu (dusky, so light text reads over him) and as the face
// watching the mancala board.
void write_wizard_pictures(const std::filesystem::path& out);
