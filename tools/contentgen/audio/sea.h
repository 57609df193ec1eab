#pragma once
// The sea scenes' ambience: the waves loop and five gull calls.
#include <filesystem>

#include "signal.h"

// The waves loop on its own, for tests of its seam.
synth::Stereo waves_loop();
void generate_sea(const std::filesystem::path& out);
