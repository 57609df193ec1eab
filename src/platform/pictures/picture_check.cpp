#include "platform/pictures/picture_check.h"

#include <array>
#include <cstdint>
#include <string>

namespace platform {

namespace {

// Deflate cannot expand its input more than 1032 times, so a PNG's scanlines can never outgrow
// its file by more than that.
constexpr long long deflate_max_ratio = 1032;
// JPEG and run-length BMP have no such hard limit (a truncated JPEG even decodes whole, padded
// with grey); real pictures stay below a few hundred pixels a byte, the game's own near ten.
constexpr long long compressed_max_pixels_per_byte = 1024;
// Real JPEGs have a dozen segments before the frame header; a file of nothing but markers or fill
// bytes is given up on long before it could cost anything.
constexpr int jpeg_max_steps = 4096;

struct header_reader {
    SDL_RWops* file;
    long long size;

    bool read_at(long long offset, void* into, size_t bytes) const
    {
        if (offset < 0 || offset + static_cast<long long>(bytes) > size)
            return false;
        if (SDL_RWseek(file, offset, RW_SEEK_SET) != offset)
            return false;
        return SDL_RWread(file, into, 1, bytes) == bytes;
    }
};

uint32_t be16(const uint8_t* p) { return (uint32_t{p[0]} << 8) | p[1]; }
uint32_t be32(const uint8_t* p) { return (be16(p) << 16) | be16(p + 2); }
uint32_t le16(const uint8_t* p) { return (uint32_t{p[1]} << 8) | p[0]; }
uint32_t le32(const uint8_t* p) { return (le16(p + 2) << 16) | le16(p); }

const char* const damaged_header = "has a damaged header";
const char* const too_little_data = "holds less than its header declares";

std::string side_problem(long long w, long long h)
{
    if (w <= 0 || h <= 0)
        return damaged_header;
    if (w > max_picture_side || h > max_picture_side)
        return std::to_string(w) + " × " + std::to_string(h) + " is larger than the game reads";
    return "";
}

std::string compressed_problem(long long w, long long h, long long file_size)
{
    if (std::string why = side_problem(w, h); !why.empty())
        return why;
    return w * h <= compressed_max_pixels_per_byte * file_size ? "" : too_little_data;
}

std::string png_problem(const header_reader& r)
{
    // Signature, then IHDR first: length 13, width, height, depth, colour type.
    std::array<uint8_t, 26> h{};
    if (!r.read_at(8, h.data(), h.size()))
        return damaged_header;
    if (be32(h.data()) != 13 || be32(h.data() + 4) != 0x49484452u)
        return damaged_header;
    const long long w = be32(h.data() + 8), ht = be32(h.data() + 12);
    if (std::string why = side_problem(w, ht); !why.empty())
        return why;
    int samples = 0;
    switch (h[25]) {
    case 0: samples = 1; break;  // grey
    case 2: samples = 3; break;  // RGB
    case 3: samples = 1; break;  // palette
    case 4: samples = 2; break;  // grey and alpha
    case 6: samples = 4; break;  // RGBA
    default: return damaged_header;
    }
    const long long bits = h[24];
    const long long scanline_bytes = 1 + (w * samples * bits + 7) / 8;
    return ht * scanline_bytes <= deflate_max_ratio * r.size ? "" : too_little_data;
}

bool is_frame_header(uint8_t marker)
{
    // SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::string jpeg_problem(const header_reader& r)
{
    // Walks the segments after SOI up to the frame header; the scan may not come first.
    long long at = 2;
    for (int step = 0; step < jpeg_max_steps; ++step) {
        std::array<uint8_t, 2> m{};
        if (!r.read_at(at, m.data(), m.size()) || m[0] != 0xFF)
            return damaged_header;
        if (m[1] == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        at += 2;
        if (m[1] == 0x01 || (m[1] >= 0xD0 && m[1] <= 0xD7))
            continue;  // markers without a length
        if (m[1] == 0xD8 || m[1] == 0xD9 || m[1] == 0xDA)
            return damaged_header;
        std::array<uint8_t, 7> s{};
        if (!r.read_at(at, s.data(), 2))
            return damaged_header;
        const long long length = be16(s.data());
        if (length < 2)
            return damaged_header;
        if (is_frame_header(m[1])) {
            // Length, precision, height, width.
            if (length < 7 || !r.read_at(at, s.data(), s.size()))
                return damaged_header;
            return compressed_problem(be16(s.data() + 5), be16(s.data() + 3), r.size);
        }
        at += length;
    }
    return damaged_header;
}

std::string bmp_problem(const header_reader& r)
{
    std::array<uint8_t, 4> size_field{};
    if (!r.read_at(14, size_field.data(), size_field.size()))
        return damaged_header;
    const uint32_t info_size = le32(size_field.data());
    long long w = 0, h = 0, bits = 0, compression = 0;
    if (info_size == 12) {  // the old core header: 16-bit sides
        std::array<uint8_t, 12> c{};
        if (!r.read_at(14, c.data(), c.size()))
            return damaged_header;
        w = le16(c.data() + 4);
        h = le16(c.data() + 6);
        bits = le16(c.data() + 10);
    } else if (info_size >= 40) {
        std::array<uint8_t, 20> c{};
        if (!r.read_at(14, c.data(), c.size()))
            return damaged_header;
        w = static_cast<int32_t>(le32(c.data() + 4));
        h = static_cast<int32_t>(le32(c.data() + 8));
        bits = le16(c.data() + 14);
        compression = le32(c.data() + 16);
    } else {
        return damaged_header;
    }
    if (h < 0)
        h = -h;  // top-down rows
    if (std::string why = side_problem(w, h); !why.empty())
        return why;
    if (bits <= 0 || bits > 64)
        return damaged_header;
    switch (compression) {
    case 0:  // plain rows, each padded to four bytes: the file must hold them all
    case 3:  // bit fields
    case 6: {
        const long long row_bytes = (w * bits + 31) / 32 * 4;
        return h * row_bytes <= r.size ? "" : too_little_data;
    }
    case 1:  // run-length, 8 and 4 bits
    case 2: return compressed_problem(w, h, r.size);
    default: return damaged_header;
    }
}

}  // namespace

std::string picture_header_problem(SDL_RWops* file)
{
    const char* const unknown = "is no PNG, JPEG or BMP picture";
    if (!file)
        return unknown;
    const header_reader r{file, SDL_RWsize(file)};
    std::array<uint8_t, 8> magic{};
    if (!r.read_at(0, magic.data(), magic.size()))
        return unknown;
    constexpr std::array<uint8_t, 8> png_signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (magic == png_signature)
        return png_problem(r);
    if (magic[0] == 0xFF && magic[1] == 0xD8)
        return jpeg_problem(r);
    if (magic[0] == 'B' && magic[1] == 'M')
        return bmp_problem(r);
    return unknown;
}

}  // namespace platform
