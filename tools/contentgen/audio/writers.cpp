/*
 * Encodes mono or stereo float buffers as 16-bit WAV or Ogg Vorbis and saves them. The public
 * functions wrap their channels as a list of pointers, so wav and ogg handle both layouts with the
 * same code, and File turns a failed open or write into an exception. note_written is called after
 * the encoder has returned, so a file whose writing threw is not recorded. Channel 0 sets the
 * frame count, and a second channel must be at least as long.
 */
#include "writers.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/written.h"

namespace synth {

namespace {

// Every file gets the same stream serial number: Ogg would otherwise pick a random one.
constexpr int ogg_serial = 0x4C484430;  // "LHD0"

// Owns the handle and closes it on every way out, exceptions included. If the open fails the
// constructor throws, so the destructor never meets a null handle. Copying is off because two
// owners would close the same handle twice.
struct File {
    std::FILE* f;
    explicit File(const std::filesystem::path& path) : f(std::fopen(path.c_str(), "wb"))
    {
        if (!f)
            throw std::runtime_error("cannot write " + path.string());
    }
    ~File() { std::fclose(f); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    void write(const void* data, size_t n)
    {
        if (n && std::fwrite(data, 1, n, f) != n)
            throw std::runtime_error("write failed");
    }
};

// Lowest byte first, as RIFF requires, whatever the machine's own byte order: 44100 becomes 44 AC
// 00 00 in hex.
void put_u32(std::vector<unsigned char>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void put_u16(std::vector<unsigned char>& b, uint16_t v)
{
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

// Copies exactly four characters and no terminator, so tag must have at least four.
void put_tag(std::vector<unsigned char>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// Clamps first, since a value outside 16 bits would not convert properly. The scale is the same
// both ways: -1 gives -32767, and 0.5 gives 16384 after rounding.
int16_t to_pcm(float x)
{
    const double v = std::round(std::clamp(static_cast<double>(x), -1.0, 1.0) * 32767.0);
    return static_cast<int16_t>(v);
}

void wav(const std::filesystem::path& path, const std::vector<const Mono*>& channels)
{
    const uint32_t frames = static_cast<uint32_t>(channels[0]->size());
    const uint16_t count = static_cast<uint16_t>(channels.size());
    // Two bytes a sample: one second of stereo is 176400 bytes.
    const uint32_t data_bytes = frames * count * 2;
    std::vector<unsigned char> b;
    b.reserve(44 + data_bytes);
    put_tag(b, "RIFF");
    // The RIFF size leaves out its own tag and size field, hence 36 and not the full 44 header
    // bytes.
    put_u32(b, 36 + data_bytes);
    put_tag(b, "WAVE");
    put_tag(b, "fmt ");
    put_u32(b, 16);
    put_u16(b, 1);  // PCM
    put_u16(b, count);
    put_u32(b, rate);
    put_u32(b, rate * count * 2);
    put_u16(b, static_cast<uint16_t>(count * 2));
    put_u16(b, 16);
    put_tag(b, "data");
    put_u32(b, data_bytes);
    // Frames outside, channels inside: WAV wants the samples interleaved, left before right.
    for (uint32_t i = 0; i < frames; ++i)
        for (const Mono* c : channels)
            put_u16(b, static_cast<uint16_t>(to_pcm((*c)[i])));
    std::filesystem::create_directories(path.parent_path());
    File(path).write(b.data(), b.size());
}

// Without flush, pages come out only once libogg has gathered enough data, which keeps page
// overhead low; with it, whatever is waiting is forced out. The page points into the stream's own
// memory, so it is written before the next one is asked for.
void write_pages(ogg_stream_state& os, File& out, bool flush)
{
    ogg_page page;
    while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
        out.write(page.header, page.header_len);
        out.write(page.body, page.body_len);
    }
}

void ogg(const std::filesystem::path& path, const std::vector<const Mono*>& channels, float quality)
{
    const int count = static_cast<int>(channels.size());
    const long frames = static_cast<long>(channels[0]->size());
    vorbis_info vi;
    vorbis_info_init(&vi);
    // The encoder settings must be in place before the analysis state, which is built from them,
    // and the block, which is built from that state.
    if (vorbis_encode_init_vbr(&vi, count, rate, quality) != 0)
        throw std::runtime_error("vorbis_encode_init_vbr failed for " + path.string());
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", path.stem().c_str());
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, ogg_serial);

    std::filesystem::create_directories(path.parent_path());
    File out(path);
    // A decoder needs these three packets, in this order, before any audio.
    ogg_packet header, header_comment, header_code;
    vorbis_analysis_headerout(&vd, &vc, &header, &header_comment, &header_code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &header_comment);
    ogg_stream_packetin(&os, &header_code);
    write_pages(os, out, true);  // the audio starts on a fresh page, as the Vorbis spec asks

    constexpr long chunk = 4096;
    bool eos = false;
    // Feeds the encoder in chunks and drains it after each one. 10000 frames go in as 4096, 4096
    // and 1808, then a pass with n = 0 marks the end; an empty signal goes straight to that pass.
    for (long at = 0; !eos;) {
        const long n = std::min(chunk, frames - at);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (int c = 0; c < count; ++c)
                std::copy(channels[c]->begin() + at, channels[c]->begin() + at + n, buffer[c]);
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            at += n;
        } else {
            vorbis_analysis_wrote(&vd, 0);  // end of stream
        }
        // Blocks do not line up with chunks: one chunk may complete several or none, so this runs
        // until the encoder wants more input.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                write_pages(os, out, false);
                // The loop ends on the encoder's own last packet and not on the last input,
                // because audio is still held inside the encoder when the input runs out.
                if (packet.e_o_s)
                    eos = true;
            }
        }
    }
    write_pages(os, out, true);

    // Torn down in the reverse order of setup, with vi last because the states above refer to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
}

}  // namespace

void write_wav(const std::filesystem::path& file, const Mono& s)
{
    wav(file, {&s});
    note_written(file);
}

void write_wav(const std::filesystem::path& file, const Stereo& s)
{
    wav(file, {&s.l, &s.r});
    note_written(file);
}

void write_ogg(const std::filesystem::path& file, const Mono& s, float quality)
{
    ogg(file, {&s}, quality);
    note_written(file);
}

void write_ogg(const std::filesystem::path& file, const Stereo& s, float quality)
{
    ogg(file, {&s.l, &s.r}, quality);
    note_written(file);
}

}  // namespace synth
