#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

// The compositor, on every machine: record → compare → compose → show.
//
//   record   the drawing calls of draw.h and font.h append commands to the pass's list;
//   compare  at a present the list is compared with the one that drew the frame before: the
//            dirty rectangles are where they differ (none: the frame is not drawn or shown again);
//   compose  the commands are carried out on the CPU into the 1024 × 768 frame (frame_execute.h),
//            only inside the dirty rectangles, leaving out what later commands hide (occluders)
//            and starting from a layer that holds a bottom that stays the same (frame_layer.h);
//   show     the dirty rectangles of the frame go to the window, one to one, scaled on the CPU or
//            through a texture the GPU scales (display/show.h).
//
// The frame the tests, the driver and the benchmarks read is therefore the frame the player sees.
// Reading the frame first carries out what is waiting. Not for the game.
namespace platform {

struct band_plan;
struct copy_cache;

enum class command_kind : unsigned char { clear, copy, fill, line };

// One drawing step, with the state it is drawn in.
struct draw_command {
    command_kind kind = command_kind::clear;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Color color{255, 255, 255, 255};  // copies: tint and alpha; shapes and clears: the colour

    // Copies. The source, its variant (which of its pixel surfaces) and the version of its pixels
    // say what is drawn; the rest is how to draw it.
    std::shared_ptr<const void> keep;  // holds the source while the command may still run
    const void* source = nullptr;
    int variant = 0;
    long version = 0;
    // The pixels drawn (the picture's own or its thresholded copy), their cached copies and where
    // they are see-through (both set only when the copy blends).
    const SDL_Surface* pixels = nullptr;
    copy_cache* cache = nullptr;
    const band_plan* plan = nullptr;
    SDL_Rect src{};
    SDL_FRect dst{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool smooth = false;        // a copy whose size changes is filtered, else nearest pixels
    bool binary_alpha = false;  // the pixels are opaque or fully see-through

    // Fills: the rectangle. Lines: from (x, y) to (w, h), both ends included.
    SDL_Rect shape{};
};

// Whether two commands draw the same: the frame compares its lists by it.
inline bool same_drawing(const draw_command& a, const draw_command& b)
{
    if (a.kind != b.kind || a.blend != b.blend || a.color.r != b.color.r || a.color.g != b.color.g ||
        a.color.b != b.color.b || a.color.a != b.color.a)
        return false;
    switch (a.kind) {
    case command_kind::clear: return true;
    case command_kind::copy:
        return a.source == b.source && a.variant == b.variant && a.version == b.version && a.flip == b.flip &&
               SDL_RectEquals(&a.src, &b.src) && a.dst.x == b.dst.x && a.dst.y == b.dst.y && a.dst.w == b.dst.w &&
               a.dst.h == b.dst.h;
    default: return SDL_RectEquals(&a.shape, &b.shape);
    }
}

// Appends to the frame being drawn. A command that covers the whole back buffer with opaque
// pixels drops everything recorded before it in the frame.
void record(draw_command&& c);
// Carries out everything recorded so far: the back buffer then holds exactly what drawing it
// straight away would have left there.
void flush_frame();
// Copies the frame's rectangle (x, y, w, h) to (dx, dy) of the surface with alpha 255,
// clipped to both, after carrying out what is waiting. Returns the part of the surface that was
// written (empty when nothing).
SDL_Rect read_back_buffer_into(SDL_Surface* dest, int x, int y, int w, int h, int dx, int dy);
// The frame's rectangle at (x, y) of the surface's size is about to be copied into the surface
// (a pixmap). When what is recorded so far ends with that surface drawn there (opaque, unscaled)
// and drawing inside it on top, that drawing is carried out in the surface itself and the frame
// keeps only the surface, drawn again: the same pixels in both, for one copy instead of three.
// `source` and `version` are those the surface was recorded with; `next_version` the new one.
// False when the frame is not like that (then nothing changed).
bool draw_into_surface(const void* source, long version, long next_version, SDL_Surface* target, int x, int y);
// At a present: carries out the frame where it differs from the back buffer. True when the
// display must be shown the back buffer (it changed since last shown, or a repaint is due).
bool finish_frame();
// The display has been shown the back buffer.
void frame_shown();
// Where the back buffer changed since the display was last shown it, to be shown again there:
// true when it may have changed anywhere (or must be shown whole), else the dirty rectangles.
bool dirty_since_shown(std::vector<SDL_Rect>& dirty);
// The window needs the back buffer shown again (exposed, resized, restored, reopened).
void request_repaint();
// What the back buffer holds is no longer known: the next frame is drawn whole, and shown.
void invalidate_back_buffer();
// Forgets every frame (the platform starts or stops).
void reset_frames();

}  // namespace platform
