#pragma once
#include <filesystem>

// Writes the sprites and interface pictures (title words, creatures, pointer, arrows, menu, options,
// buttons, quit question, book headings, score marks, the Wizard) under out/.
void generate_ui_pictures(const std::filesystem::path& out);
