#pragma once
#include <filesystem>

// The mouse pointer, the rose shown over a live hotspot, and the 3 × 3 white hit probe.
void write_pointer_pictures(const std::filesystem::path& out);
