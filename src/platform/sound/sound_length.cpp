#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sound/audio.h"

namespace platform {

namespace {

// An Ogg page: "OggS", version 0, flags, the granule position (8 bytes), the stream's serial
// number (4), ... then the number of segments at byte 26 and the segment table after it.
constexpr size_t page_header = 27;
constexpr size_t largest_page = page_header + 255 + 255 * 255;

uint32_t le32(const unsigned char* p)
{
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

uint64_t le64(const unsigned char* p) { return uint64_t{le32(p)} | uint64_t{le32(p + 4)} << 32; }

bool page_at(const unsigned char* p) { return std::memcmp(p, "OggS", 4) == 0 && p[4] == 0; }

std::vector<unsigned char> read_at(std::ifstream& in, std::streamoff from, size_t bytes)
{
    std::vector<unsigned char> out(bytes);
    in.clear();
    in.seekg(from);
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(bytes));
    out.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return out;
}

// The sample rate from the identification header that opens the stream, and the number of
// samples in all from the granule position of its last page.
int vorbis_length_ms(std::ifstream& in, std::streamoff size)
{
    const std::vector<unsigned char> first = read_at(in, 0, page_header + 255 + 16);
    if (first.size() < page_header || !page_at(first.data()))
        return 0;
    const size_t packet = page_header + first[26];
    if (first.size() < packet + 16 || std::memcmp(first.data() + packet, "\x01vorbis", 7) != 0)
        return 0;
    const uint32_t rate = le32(first.data() + packet + 12);
    const uint32_t serial = le32(first.data() + 14);
    if (rate == 0)
        return 0;
    const size_t tail_bytes = static_cast<size_t>(std::min<std::streamoff>(size, 2 * largest_page));
    const std::vector<unsigned char> tail = read_at(in, size - static_cast<std::streamoff>(tail_bytes), tail_bytes);
    for (size_t i = tail.size() >= page_header ? tail.size() - page_header + 1 : 0; i-- > 0;) {
        if (!page_at(tail.data() + i) || le32(tail.data() + i + 14) != serial)
            continue;
        const uint64_t samples = le64(tail.data() + i + 6);
        if (samples == UINT64_MAX)
            continue;  // no packet ends on this page
        return static_cast<int>(std::min<uint64_t>(samples / rate * 1000 + samples % rate * 1000 / rate, INT_MAX));
    }
    return 0;
}

int wav_length_ms(const std::string& path)
{
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &bytes))
        return 0;
    SDL_FreeWAV(buffer);
    const long long frame_bytes = static_cast<long long>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frame_bytes <= 0 || spec.freq <= 0)
        return 0;
    return static_cast<int>(bytes / frame_bytes * 1000 / spec.freq);
}

}  // namespace

int sound_file_length_ms(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return 0;
    char magic[4] = {};
    in.read(magic, 4);
    if (in.gcount() == 4 && std::memcmp(magic, "OggS", 4) == 0) {
        in.clear();
        in.seekg(0, std::ios::end);
        return vorbis_length_ms(in, in.tellg());
    }
    return wav_length_ms(path);
}

}  // namespace platform
