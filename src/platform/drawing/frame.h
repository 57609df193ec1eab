#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

// A pass's drawing kept as a list of commands. The back buffer is drawn from the list only where
// the frame differs from what the back buffer already holds, and a frame identical to the one on
// the display is not presented again. Reading the back buffer first carries out what is waiting.
// Not for the game: the drawing calls of draw.h and font.h record here.
namespace platform {

struct band_plan;
struct copy_cache;

enum class command_kind : unsigned char { clear, copy, fill, line };

// One drawing step, with the state it is drawn in.
struct draw_command {
    command_kind kind = command_kind::clear;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Color color{255, 255, 255, 255};  // copies: tint and alpha; shapes and clears: the colour

    // Copies. The source, its variant (which of its textures) and the version of its pixels say
    // what is drawn; the rest is how to draw it.
    std::shared_ptr<const void> keep;  // holds the source while the command may still run
    const void* source = nullptr;
    int variant = 0;
    long version = 0;
    SDL_Texture* texture = nullptr;
    // Software renderer: the pixels behind the texture, their cached copies, and where they are
    // see-through (set only when the texture is drawn from pixels as they are).
    const SDL_Surface* pixels = nullptr;
    copy_cache* cache = nullptr;
    const band_plan* plan = nullptr;
    SDL_Rect src{};
    SDL_FRect dst{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool binary_alpha = false;  // the texture's pixels are opaque or fully see-through

    // Fills: the rectangle. Lines: from (x, y) to (w, h), both ends included.
    SDL_Rect shape{};
};

bool same_drawing(const draw_command& a, const draw_command& b);

// Appends to the frame being drawn. A command that covers the whole back buffer with opaque
// pixels drops everything recorded before it in the frame.
void record(draw_command&& c);
// Carries out everything recorded so far: the back buffer then holds exactly what drawing it
// straight away would have left there.
void flush_frame();
// The back buffer's rectangle at (x, y) of the texture's size is about to be copied into the
// texture. When what is recorded so far ends with that texture drawn there (opaque, unscaled)
// and drawing inside it on top, that drawing is carried out in the texture itself and the frame
// keeps only the texture, drawn again: the same pixels in both, for one copy instead of three.
// `source` and `version` are those the texture was recorded with; `next_version` the new one.
// False when the frame is not like that (then nothing changed).
bool draw_into_texture(const void* source, long version, long next_version, SDL_Texture* texture, int x, int y);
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
