#pragma once
#include <vector>

// What only the tests (and the benchmarks) ask of the platform, in a library of their own that
// the game never links: switches for the drawing's shortcuts and loops, and a look at what the
// window shows.
namespace platform {

// Whether drawing may take its shortcuts (the default): pictures blended part by part and cut
// round what covers them, cached tinted, shadow and stretched copies, the frame's layer, a fade
// over a clear in one go, and drawing on a pixmap done in the pixmap itself. All give the pixels
// of the plain way for less work.
void set_drawing_shortcuts(bool allowed);
// Whether the eight-pixel loops (blending, scaling the frame) may run where the processor has
// AVX2, so that the narrower ones are tested on any machine.
void allow_wide_blends(bool allowed);

// What the window shows, w × h ARGB (alpha 255) row by row: its surface, or, where a renderer
// shows the frame, what the renderer draws (its texture scaled into the picture's box, drawn
// again into a target of the window's size and read back). Empty when nothing can be read.
std::vector<unsigned> read_window(int& w, int& h);
// The same when the window shows the frame one to one at 1024 × 768; empty otherwise.
std::vector<unsigned> read_shown_frame();

// The window resized as a player dragging its edge would (the window system's word of it arrives
// with the next events).
void resize_window(int w, int h);

}  // namespace platform
