#pragma once
#include <filesystem>

// Writes every sound effect, ambient call and music track under out/sound and out/music.
void generate_audio(const std::filesystem::path& out);
