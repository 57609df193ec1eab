#pragma once
#include <SDL.h>

#include <string>

// The check a picture file passes before it is decoded: its header alone tells how large the
// picture is, and a damaged or hostile header must not make the decoder allocate or work without
// bound. Platform only: nothing outside src/platform/ includes this.
namespace platform {

// The largest side of a picture the game reads: the largest any screen could show, so that no
// damaged (or merely huge) picture can take more memory than a screen's worth.
constexpr long long max_picture_side = 4096;

// Empty when the file is a PNG, JPEG or BMP whose header declares at most max_picture_side on
// each side and no more data than a file of its size can hold; otherwise why not, in words that
// follow the file's name ("16384 × 16384 is larger than the game reads"). Reads only the header
// (for a JPEG, the segments up to its frame header); leaves the read position anywhere.
std::string picture_header_problem(SDL_RWops* file);

}  // namespace platform
