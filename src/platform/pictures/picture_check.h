#pragma once
#include <SDL.h>

// The check a picture file passes before it is decoded: its header alone tells how large the
// picture is, and a damaged or hostile header must not make the decoder allocate or work without
// bound. Platform only: nothing outside src/platform/ includes this.
namespace platform {

// The largest side of a picture the game can use.
constexpr long long max_picture_side = 8192;

// True when the file is a PNG, JPEG or BMP whose header declares at most max_picture_side on
// each side and no more data than a file of its size can hold. Reads only the header (for a JPEG,
// the segments up to its frame header); leaves the read position anywhere.
bool picture_header_acceptable(SDL_RWops* file);

}  // namespace platform
