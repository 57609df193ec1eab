#include "generate_audio.h"

void generate_audio(const std::filesystem::path&) {}
