#pragma once
#include <filesystem>

// The jobs that write the island's scene pictures and the large backdrops.
void write_panorama_scenes(const std::filesystem::path& out);  // the beach turn, scenes 32–37
void write_plaza_scene(const std::filesystem::path& out);      // scene 4
void write_woods_scenes(const std::filesystem::path& out);     // scenes 5, 6 and 7
void write_number_box(const std::filesystem::path& out);       // the box in scene 6 and its close-up, scene 93
void write_backdrops(const std::filesystem::path& out);        // the title's and the book's
