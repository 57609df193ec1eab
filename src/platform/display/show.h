#pragma once
#include <SDL.h>

#include <string>
#include <vector>

// Showing the compositor's frame in the window, letterboxed (the picture as large as the window
// holds, its shape kept, black bars beside or above and below), by the cheapest way the display
// offers, and only where the frame changed:
//   copied      shown one to one: the dirty rectangles copied into the window's surface;
//   cpu-scaled  scaled where OpenGL is a software rasteriser or missing: the dirty rectangles
//               scaled on the CPU into the window's surface (display/scale.h);
//   a renderer  scaled with a real GPU, or at any size when SDL_RENDER_DRIVER names a renderer:
//               the dirty rectangles uploaded to a texture that the renderer scales, named by
//               its driver ("opengl", "opengles2", "software", ...).
// Not for the game: display.h presents through it.
namespace platform {

// Shown one to one, the frame is composed straight into the window's surface; these keep that
// safe. The frame goes back to a surface of its own (before the platform changes the window, or
// whenever its surface may be replaced).
void detach_frame();
// The window system said the window's size changed: its surface is replaced at the next look.
void window_size_changed();
// The window's surface, the frame taken out of it first when it may be replaced.
SDL_Surface* window_surface();

// Puts the frame in the window: its dirty rectangles, or all of it when `whole`.
void show_frame(bool whole, const std::vector<SDL_Rect>& dirty);
// Forgets the renderer and what the window was shown (the platform stops).
void stop_showing();

// The renderer and texture that show the frame; null unless a renderer shows it.
SDL_Renderer* show_renderer();
SDL_Texture* show_texture();

}  // namespace platform
