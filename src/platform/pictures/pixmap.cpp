/*
 * Keeps pixmaps as ARGB surfaces in memory, filled from a file or from the frame. Both frame
 * copies, new and refilled, go through copy_from_frame, which raises the version after writing.
 * The surface belongs to the pixmap_data and is freed with the last handle to it.
 */
#include "platform/pictures/pixmap.h"

#include <algorithm>
#include <memory>

#include "platform/drawing/frame.h"
#include "platform/pictures/image_data.h"
#include "platform/pictures/pixels.h"

namespace platform {

namespace {

Pixmap wrap(SDL_Surface* pixels)
{
    auto pix = std::make_shared<pixmap_data>();
    pix->pixels = pixels;
    return pix;
}

// Copies the frame's rectangle (x, y, pixmap's size) into the pixmap, clipped to both, with
// alpha 255 as the frame is read.
void copy_from_frame(pixmap_data& pix, int x, int y)
{
    SDL_Surface* s = pix.pixels;
    // The pixmap drawn into the frame and drawn on: the drawing is done in the pixmap.
    if (draw_into_surface(&pix, pix.version, pix.version + 1, s, x, y)) {
        // For x = -10 the frame's column 0 falls on pixmap column 10, so the loop starts there.
        // Pixels outside the frame keep their alpha.
        const SDL_Rect inside{std::max(0, -x), std::max(0, -y), 0, 0};
        const int right = std::min(s->w, back_buffer_width - x), bottom = std::min(s->h, back_buffer_height - y);
        for (int j = inside.y; j < bottom; ++j) {
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + j * s->pitch);
            for (int i = inside.x; i < right; ++i)
                row[i] |= 0xFF000000u;
        }
    } else {
        read_back_buffer_into(s, x, y, s->w, s->h, 0, 0);
    }
    // Raised on both paths, after draw_into_surface was given version + 1 as the coming number.
    ++pix.version;
}

}  // namespace

pixmap_data::~pixmap_data() { SDL_FreeSurface(pixels); }

Pixmap load_pixmap(const std::string& path)
{
    SDL_Surface* s = load_argb_surface(path);
    return s ? wrap(s) : nullptr;
}

Pixmap copy_to_pixmap(int x, int y, int w, int h)
{
    // Tested before blank_argb, which would turn an empty size into a one-pixel surface.
    if (w <= 0 || h <= 0 || !context.started)
        return nullptr;
    SDL_Surface* s = blank_argb(w, h);
    if (!s)
        return nullptr;
    // Wrapped before the copy, so the handle already owns the surface while it is filled.
    Pixmap pix = wrap(s);
    copy_from_frame(*pix, x, y);
    return pix;
}

void refill_pixmap(const Pixmap& pix, int x, int y)
{
    if (pix && context.started)
        copy_from_frame(*pix, x, y);
}

int pixmap_width(const Pixmap& pix) { return pix ? pix->pixels->w : 0; }

int pixmap_height(const Pixmap& pix) { return pix ? pix->pixels->h : 0; }

unsigned pixmap_pixel(const Pixmap& pix, int x, int y)
{
    // The bounds come before the read; 0 is also the value of a transparent black pixel inside.
    if (!pix || x < 0 || y < 0 || x >= pix->pixels->w || y >= pix->pixels->h)
        return 0;
    const Uint8* row = static_cast<const Uint8*>(pix->pixels->pixels) + y * pix->pixels->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

}  // namespace platform
