#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "support/game/game_fixture.h"

// Small files for the text page tests: page files in the game's format and plain pictures.

// Writes the lines as a page file, each ended by CR LF.
inline void write_page_file(const std::string& path, const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    write_file(path, bytes);
}

// A w × h picture of one colour as a 24-bit BMP.
inline void write_bmp(const std::string& path, int w, int h, uint8_t r, uint8_t g, uint8_t b)
{
    const int row = (w * 3 + 3) / 4 * 4;
    const uint32_t data = static_cast<uint32_t>(row * h), size = 54 + data;
    std::string bytes(size, '\0');
    auto put32 = [&bytes](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(w));
    put32(22, static_cast<uint32_t>(h));
    bytes[26] = 1;
    bytes[28] = 24;
    put32(34, data);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t at = 54 + static_cast<size_t>(y * row + x * 3);
            bytes[at] = static_cast<char>(b);
            bytes[at + 1] = static_cast<char>(g);
            bytes[at + 2] = static_cast<char>(r);
        }
    write_file(path, bytes);
}
