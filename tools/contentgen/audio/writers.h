#pragma once
// Writers for the two sound formats the game reads: 16-bit PCM WAV and Ogg Vorbis.
#include <filesystem>

#include "signal.h"

namespace synth {

void write_wav(const std::filesystem::path& file, const Mono& s);
void write_wav(const std::filesystem::path& file, const Stereo& s);
// quality is libvorbisenc's VBR quality, -0.1 .. 1.0.
void write_ogg(const std::filesystem::path& file, const Mono& s, float quality = 0.4f);
void write_ogg(const std::filesystem::path& file, const Stereo& s, float quality = 0.4f);

}  // namespace synth
