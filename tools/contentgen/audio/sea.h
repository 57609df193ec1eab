#pragma once
// The sea scenes' ambience: the waves loop and five gull calls.
#include <filesystem>

void generate_sea(const std::filesystem::path& out);
