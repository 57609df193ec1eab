#include "generate_games.h"

void generate_game_pictures(const std::filesystem::path&) {}
