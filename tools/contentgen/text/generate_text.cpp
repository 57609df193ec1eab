#include "generate_text.h"

void generate_text(const std::filesystem::path&) {}
