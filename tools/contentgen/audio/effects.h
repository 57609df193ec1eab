#pragma once
// The effect sounds: click, beep, magic, cello, chimes and the number box.
#include <filesystem>

void generate_effects(const std::filesystem::path& out);
