/*
 * Decodes sound files once and hands the same result to whoever asks again. shared_sound_file
 * looks at the file on disk, compares it with the kept entry and calls decode when there is none
 * or it differs. Ownership is shared between the map and the sounds, so samples or streams are
 * freed when the last holder lets go.
 */
#include "platform/sound/sound_files.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <utility>

#include "platform/sound/audio.h"

namespace platform {

namespace {

// A kept file and what it looked like on disk when it was read.
struct kept_file {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};
    std::shared_ptr<const decoded_sound> decoded;
};

// By path, and whether it was opened as a stream (a file may be both an effect and a track).
// Lives until the audio layer stops.
std::map<std::pair<std::string, bool>, kept_file> kept;

int chunk_length_ms(const Mix_Chunk* chunk)
{
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0)
        return 0;
    // A frame is one sample for each channel: 16-bit stereo has 4 bytes, so 176400 bytes at 44100
    // Hz are 44100 frames, or 1000 ms. The 64-bit type keeps the multiplication by 1000 from
    // overflowing.
    long long frame_bytes = static_cast<long long>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return static_cast<int>(chunk->alen / frame_bytes * 1000 / frequency);
}

std::shared_ptr<const decoded_sound> decode(const std::string& path, bool stream, bool device_open)
{
    auto sound = std::make_shared<decoded_sound>();
    if (!device_open) {
        sound->length_ms = sound_file_length_ms(path);
    } else if (stream) {
        sound->music = Mix_LoadMUS(path.c_str());
        if (!sound->music)
            return nullptr;
        double seconds = Mix_MusicDuration(sound->music);
        // SDL_mixer reports an unknown duration as a negative number, which becomes 0 here.
        sound->length_ms = seconds > 0 ? static_cast<int>(std::lround(seconds * 1000)) : 0;
    } else {
        sound->chunk = Mix_LoadWAV(path.c_str());
        if (!sound->chunk)
            return nullptr;
        sound->length_ms = chunk_length_ms(sound->chunk);
    }
    return sound;
}

}  // namespace

// The mixer must still be open when the last holder goes, as these calls belong to it.
decoded_sound::~decoded_sound()
{
    if (chunk)
        Mix_FreeChunk(chunk);
    if (music)
        Mix_FreeMusic(music);
}

std::shared_ptr<const decoded_sound> shared_sound_file(const std::string& path, bool stream, bool device_open)
{
    std::error_code error;
    const std::filesystem::path file(path);
    if (!std::filesystem::is_regular_file(file, error))
        return nullptr;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return nullptr;
    // Size and time are taken before decoding, so a file rewritten meanwhile differs at the next
    // request and is read again.
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, error);
    if (error)
        return nullptr;

    const auto key = std::make_pair(path, stream);
    if (auto found = kept.find(key); found != kept.end()) {
        if (found->second.size == size && found->second.written == written)
            return found->second.decoded;
        // Sounds that hold the old decoding keep it alive. The entry has to go because emplace
        // would not replace it.
        kept.erase(found);
    }
    std::shared_ptr<const decoded_sound> decoded = decode(path, stream, device_open);
    if (decoded)
        kept.emplace(key, kept_file{size, written, decoded});
    return decoded;
}

size_t kept_sound_files() { return kept.size(); }

void forget_sound_files() { kept.clear(); }

}  // namespace platform
