// Start-up over content with one damaged picture: its header is refused before any decoding, so
// the game ends (or goes on) at once and without the memory the header asks for.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "sim_run.h"

namespace {

namespace fs = std::filesystem;

void put_be32(std::string& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

uint32_t crc32(const std::string& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string png_chunk(const std::string& type, const std::string& data)
{
    std::string out;
    put_be32(out, static_cast<uint32_t>(data.size()));
    out += type + data;
    put_be32(out, crc32(type + data));
    return out;
}

// A well-formed but truncated RGBA PNG of `bytes` bytes in all: its one IDAT holds a valid zlib
// stream of zero scanline bytes, far fewer than the declared size needs.
std::string truncated_png(uint32_t w, uint32_t h, size_t bytes)
{
    std::string ihdr;
    put_be32(ihdr, w);
    put_be32(ihdr, h);
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);
    const size_t frame = 8 + 25 + 12 + 12;            // signature, IHDR, the IDAT's own fields, IEND
    const size_t stored = bytes - frame - 2 - 5 - 4;  // less the zlib and stored-block headers, adler
    std::string zlib = "\x78\x01";
    zlib += '\x01';  // the final block, stored
    zlib.push_back(static_cast<char>(stored & 0xFF));
    zlib.push_back(static_cast<char>(stored >> 8));
    zlib.push_back(static_cast<char>(~stored & 0xFF));
    zlib.push_back(static_cast<char>((~stored >> 8) & 0xFF));
    zlib.append(stored, '\0');
    put_be32(zlib, static_cast<uint32_t>(((stored % 65521) << 16) | 1));  // adler-32 of zeros
    return std::string("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", ihdr) + png_chunk("IDAT", zlib) +
           png_chunk("IEND", "");
}

// The content's white.bmp (3 by 3) with its height field damaged.
std::string white_bmp_of_height(int32_t height)
{
    std::string bmp = slurp(LHDEMO_GAME_DIR "/images/white.bmp");
    for (int i = 0; i < 4; ++i)
        bmp[22 + i] = static_cast<char>((static_cast<uint32_t>(height) >> (8 * i)) & 0xFF);
    return bmp;
}

// The frame header of a baseline JPEG of w × h with nothing after it: all the header check reads.
std::string jpeg_header(uint16_t w, uint16_t h)
{
    auto byte = [](int v) { return static_cast<char>(v & 0xFF); };
    std::string out = "\xFF\xD8\xFF\xC0";  // start of image, frame header
    out += {byte(0), byte(17), byte(8), byte(h >> 8), byte(h), byte(w >> 8), byte(w), byte(3)};
    for (int component = 1; component <= 3; ++component)
        out += {byte(component), byte(0x11), byte(0)};
    return out + "\xFF\xD9";
}

// The content pack with one file replaced: its top folder copied, the others linked.
std::string content_with(const std::string& dir, const std::string& file, const std::string& bytes)
{
    const fs::path content(LHDEMO_GAME_DIR);
    const std::string top = fs::path(file).begin()->string();
    for (const fs::directory_entry& e : fs::directory_iterator(content)) {
        if (!e.is_directory())
            continue;
        const fs::path to = fs::path(dir) / e.path().filename();
        if (e.path().filename() == top)
            fs::copy(e.path(), to, fs::copy_options::recursive);
        else
            fs::create_directory_symlink(e.path(), to);
    }
    std::ofstream(dir + file, std::ios::binary | std::ios::trunc) << bytes;
    return dir;
}

struct damaged_case {
    const char* what;
    const char* file;
    std::string bytes;
    size_t size;          // of the damaged file
    const char* script;   // what the player does before the picture is needed
    bool needed;          // the game cannot go on without it
    std::string message;  // the one line on standard error, "<data>" for the content folder
};

// From the title to a new creature, whose first scene is the beach.
const char* const to_the_beach = "wait 300\nclick left\nwait 2400\nmove 290 170\nclick left\nwait 3000\nprint\n";

TEST(damaged_pictures, start_up_refuses_them_at_once_and_without_their_memory)
{
    const char* const too_large = "16384 × 16384 is larger than the game reads";
    const damaged_case cases[] = {
        {"a 318-byte hotspot picture declaring 16384 by 16384 (1 GB)", "hotspot/mancala.png",
         truncated_png(16384, 16384, 318), 318, "wait 300\nprint\n", false,
         "LH Demo: Can't read <data>hotspot/mancala.png: " + std::string(too_large) + "; its hotspot works without it"},
        {"a 90-byte white.bmp claiming a height of 436,207,619", "images/white.bmp", white_bmp_of_height(436207619), 90,
         "wait 300\nprint\n", true,
         "LH Demo: Can't read <data>images/white.bmp: 3 × 436207619 is larger than the game reads"},
        {"a 23-byte scene JPEG declaring 16384 by 16384", "scene/33.jpg", jpeg_header(16384, 16384), 23, to_the_beach,
         true, "LH Demo: Can't read scene/33.jpg: " + std::string(too_large)},
    };
    for (const damaged_case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.bytes.size(), c.size);
        const std::string data = content_with(fresh_save_dir("damaged-content"), c.file, c.bytes);
        const std::string saves = fresh_save_dir("damaged");
        const measured_run run = run_sim_measured(c.script, data, saves);
        std::string message = c.message;
        if (const size_t at = message.find("<data>"); at != std::string::npos)
            message.replace(at, 6, data);
        EXPECT_EQ(run.result.err, message + "\n");
        if (c.needed) {
            EXPECT_EQ(run.result.status, 3);
        } else {
            EXPECT_EQ(run.result.status, 0) << run.result.err;
            EXPECT_EQ(run.result.out.rfind("screen=title ", 0), 0u) << run.result.out;
        }
        // Generous bounds: a hang and an allocation of the declared size are what they catch. The
        // driver's own processor time is the measure, so a busy machine does not fail the check.
        EXPECT_LT(run.cpu_seconds, 2.0);
        EXPECT_LT(run.peak_kb, 300 * 1024);
        std::printf("%s: %.2f s (%.2f s of processor), peak %ld MB\n", c.what, run.seconds, run.cpu_seconds,
                    run.peak_kb / 1024);
        fs::remove_all(data);
        fs::remove_all(saves);
    }
}

}  // namespace
