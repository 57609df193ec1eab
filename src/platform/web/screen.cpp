#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "platform/context.h"
#include "platform/drawing/frame.h"
#include "platform/web/page.h"

namespace platform::web {

namespace {

// The frame in the canvas's byte order (red, green, blue, alpha), kept between frames: only the
// changed places are converted, and the canvas is given those places of it.
std::vector<uint32_t> canvas_pixels;

// Puts the rectangles (x, y, w, h each) of the 1024 × 768 RGBA pixels on the canvas, and counts
// the frames shown so (Module.framesShown, for the page and its tests).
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

EM_JS(int, canvas_width, (), {
    return Math.round(Module['canvas'].getBoundingClientRect().width * (window.devicePixelRatio || 1));
});

EM_JS(int, canvas_height, (), {
    return Math.round(Module['canvas'].getBoundingClientRect().height * (window.devicePixelRatio || 1));
});

EM_JS(void, page_message, (const char* title, const char* text), {
    if (Module['showMessage'])
        Module['showMessage'](UTF8ToString(title), UTF8ToString(text));
});

EM_JS(void, page_ended, (int status), {
    if (Module['gameEnded'])
        Module['gameEnded'](status);
});

// ARGB as the frame holds it (blue first in memory) to RGBA as the canvas wants it, opaque.
void convert(const SDL_Surface* frame, const SDL_Rect& r)
{
    for (int y = r.y; y < r.y + r.h; ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch);
        uint32_t* to = canvas_pixels.data() + static_cast<size_t>(y) * frame->w;
        for (int x = r.x; x < r.x + r.w; ++x) {
            const uint32_t p = from[x];
            to[x] = 0xFF000000u | (p & 0x0000FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
        }
    }
}

}  // namespace

void show_frame(const SDL_Surface* frame)
{
    const size_t size = static_cast<size_t>(frame->w) * frame->h;
    bool whole = canvas_pixels.size() != size;
    if (whole)
        canvas_pixels.assign(size, 0xFF000000u);
    std::vector<SDL_Rect> places;
    if (changed_since_shown(places))
        whole = true;
    const SDL_Rect all{0, 0, frame->w, frame->h};
    if (whole)
        places.assign(1, all);
    std::vector<int> rects;
    for (SDL_Rect p : places) {
        if (!SDL_IntersectRect(&p, &all, &p))
            continue;
        convert(frame, p);
        rects.insert(rects.end(), {p.x, p.y, p.w, p.h});
    }
    if (!rects.empty())
        put_on_canvas(reinterpret_cast<const uint8_t*>(canvas_pixels.data()), frame->w, frame->h, rects.data(),
                      static_cast<int>(rects.size() / 4));
}

display_mode canvas_shown() { return {canvas_width(), canvas_height(), 32, 0}; }

void show_message(const std::string& title, const std::string& text) { page_message(title.c_str(), text.c_str()); }

void game_ended(int status) { page_ended(status); }

}  // namespace platform::web
