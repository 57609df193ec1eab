#pragma once
#include <SDL.h>

// JPEGs decoded by libjpeg straight into the ARGB8888 surfaces pictures keep: one pass over the
// pixels where SDL_image decodes to RGB and a conversion follows, with the same pixels. Platform
// only: nothing outside src/platform/ includes this.
namespace platform {

struct jpeg_decoded {
    bool taken = false;             // false: not a JPEG this decoder takes, the file left unread
    SDL_Surface* pixels = nullptr;  // when taken: every alpha 255; null when the file cannot be read
};

// Decodes the file from its read position when it is a JPEG of one or three channels (a picture
// of four, CMYK, is left to SDL_image). Warnings such as a file cut short are kept quiet and the
// picture decoded as far as libjpeg can, as SDL_image does; an error gives no picture.
jpeg_decoded decode_jpeg_argb(SDL_RWops* file);

}  // namespace platform
