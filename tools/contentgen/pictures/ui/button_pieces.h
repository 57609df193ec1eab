#pragma once
#include <filesystem>

// The three pieces every captioned button is built from: left cap, 1-pixel middle, right cap.
void write_button_pieces(const std::filesystem::path& out);
