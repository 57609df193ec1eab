#pragma once
#include <filesystem>

// Writes the island's scene pictures and the large backdrops (title, book) under out/.
void generate_world_pictures(const std::filesystem::path& out);
