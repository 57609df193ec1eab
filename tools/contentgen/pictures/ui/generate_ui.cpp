#include "generate_ui.h"

void generate_ui_pictures(const std::filesystem::path&) {}
