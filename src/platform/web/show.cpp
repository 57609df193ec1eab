#include "platform/display/show.h"

#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "platform/context.h"
#include "platform/drawing/rects.h"

// The frame onto the page's canvas: the canvas is the frame's own size (the page scales it), so
// the frame is shown one to one, only where it changed.
namespace platform {

namespace {

// The frame in the canvas's byte order (red, green, blue, alpha), kept between frames: only the
// dirty rectangles are converted, and the canvas is given those rectangles of it.
std::vector<uint32_t> canvas_pixels;

// Beyond this many dirty rectangles the canvas is given the frame whole.
constexpr size_t most_shown_rects = 64;

// Puts the rectangles (x, y, w, h each) of the 1024 × 768 RGBA pixels on the canvas, and counts
// the frames shown so (Module.framesShown, for the page and its tests).
// clang-format off
EM_JS(void, put_on_canvas, (const uint8_t* pixels, int width, int height, const int* rects, int count), {
    var canvas = Module['canvas'];
    var page = Module['lhdemoCanvas'];
    // The image is a view of the game's memory, made again when that memory has grown.
    if (!page || page.canvas !== canvas || page.image.data.buffer !== HEAPU8.buffer || page.pixels !== pixels) {
        page = {
            canvas: canvas,
            context: canvas.getContext('2d', {alpha: false}),
            pixels: pixels,
            image: new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height),
        };
        Module['lhdemoCanvas'] = page;
    }
    Module['framesShown'] = (Module['framesShown'] || 0) + 1;
    for (var i = 0; i < count; i++) {
        var r = rects + i * 16;
        page.context.putImageData(page.image, 0, 0, HEAP32[r >> 2], HEAP32[(r + 4) >> 2], HEAP32[(r + 8) >> 2],
                                  HEAP32[(r + 12) >> 2]);
    }
});
// clang-format on

// ARGB as the frame holds it (blue first in memory) to RGBA as the canvas wants it, opaque.
void convert(const SDL_Surface* frame, const SDL_Rect& r)
{
    for (int y = r.y; y < r.y + r.h; ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(frame->pixels) +
                                                             y * frame->pitch);
        uint32_t* to = canvas_pixels.data() + static_cast<size_t>(y) * frame->w;
        for (int x = r.x; x < r.x + r.w; ++x) {
            const uint32_t p = from[x];
            to[x] = 0xFF000000u | (p & 0x0000FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
        }
    }
}

}  // namespace

void show_frame(bool whole, const std::vector<SDL_Rect>& dirty)
{
    const SDL_Surface* frame = context.frame_pixels;
    const SDL_Rect all{0, 0, frame->w, frame->h};
    const size_t size = static_cast<size_t>(frame->w) * frame->h;
    if (canvas_pixels.size() != size) {
        canvas_pixels.assign(size, 0xFF000000u);
        whole = true;
    }
    if (dirty.size() > most_shown_rects)
        whole = true;
    std::vector<int> rects;
    for (const SDL_Rect& d : whole ? std::vector<SDL_Rect>{all} : dirty) {
        SDL_Rect r;
        if (!meet(d, all, r))
            continue;
        convert(frame, r);
        rects.insert(rects.end(), {r.x, r.y, r.w, r.h});
    }
    if (!rects.empty())
        put_on_canvas(reinterpret_cast<const uint8_t*>(canvas_pixels.data()), frame->w, frame->h, rects.data(),
                      static_cast<int>(rects.size() / 4));
}

std::string show_way() { return context.started ? "canvas" : ""; }

// The frame never lives in the canvas's memory, and the canvas keeps its size.
void detach_frame() {}

void window_size_changed() {}

SDL_Surface* window_surface() { return nullptr; }

void stop_showing() { canvas_pixels.clear(); }

}  // namespace platform
