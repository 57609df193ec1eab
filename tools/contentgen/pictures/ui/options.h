#pragma once
#include <filesystem>

// The options panel with its three rows, and the lit "on" and "off" markers.
void write_option_pictures(const std::filesystem::path& out);
