#pragma once
#include <filesystem>

// The four navigation arrows of the scenes: up and down lie on the ground in perspective.
void write_arrow_pictures(const std::filesystem::path& out);
