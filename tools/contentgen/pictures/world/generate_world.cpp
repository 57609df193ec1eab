#include "generate_world.h"

void generate_world_pictures(const std::filesystem::path&) {}
