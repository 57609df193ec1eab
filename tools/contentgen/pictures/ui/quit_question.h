#pragma once
#include <filesystem>

// The quit question: a green "stay" disc, a red "quit" sign and the question beside them.
void write_quit_question(const std::filesystem::path& out);
