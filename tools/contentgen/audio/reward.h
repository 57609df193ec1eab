#pragma once
// The reward track mo-ps-01: a minute of joyful music with melody, bass and rhythm.
#include "signal.h"

synth::Stereo reward_track();
