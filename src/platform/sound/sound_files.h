#pragma once
#include <SDL_mixer.h>

#include <memory>
#include <string>

// Sound files decoded once and shared: every Sound loaded from a file refers to the same samples
// (or the same opened stream), so starting a sound again and again costs no memory. Platform
// only: nothing outside src/platform/ includes this.
namespace platform {

// What a file gave: decoded samples (an effect) or an opened stream (a track); without an audio
// device, only its length.
struct decoded_sound {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    int length_ms = 0;

    decoded_sound() = default;
    decoded_sound(const decoded_sound&) = delete;
    decoded_sound& operator=(const decoded_sound&) = delete;
    ~decoded_sound();
};

// The file as decoded (or, for a stream, opened) on its first request and kept for the run; a
// file changed on disk since is read again. Null when the file is missing or undecodable.
std::shared_ptr<const decoded_sound> shared_sound_file(const std::string& path, bool stream, bool device_open);
// How many files are kept.
size_t kept_sound_files();
// Lets go of the kept files; called while the mixer is still open, so it can free them.
void forget_sound_files();

}  // namespace platform
