#pragma once
// The wood scenes' ambience: nine bird calls and a distant dingo.
#include <filesystem>

void generate_woods(const std::filesystem::path& out);
