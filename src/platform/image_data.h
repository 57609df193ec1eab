#pragma once
#include <SDL.h>

#include "platform/context.h"
#include "platform/handles.h"

// What lies behind an Image and a Pixmap handle. Shared by the files that load, draw and copy them.
namespace platform {

// A picture: a CPU copy of all frames (cells of frame_w × frame_h, `columns` to a row, read left
// to right, top to bottom) and the textures made from it. Lives as long as its handle.
struct image_data {
    SDL_Surface* pixels = nullptr;  // ARGB8888
    int frame_w = 0, frame_h = 0, frames = 0, columns = 1;
    int flags = 0;
    int handle_x = 0, handle_y = 0;
    alpha_kind kind = alpha_kind::opaque;
    SDL_Texture* texture = nullptr;
    SDL_Texture* thresholded = nullptr;  // alpha 0 or 255, made when first needed
    long generation = 0;                 // of the renderer that made the textures

    image_data() = default;
    image_data(const image_data&) = delete;
    image_data& operator=(const image_data&) = delete;
    ~image_data();
};

// A raw pixel buffer and the streaming texture it is drawn through. Lives as long as its handle.
struct pixmap_data {
    SDL_Surface* pixels = nullptr;  // ARGB8888
    SDL_Texture* texture = nullptr;
    long generation = 0;
    bool changed = true;  // pixels differ from the last upload

    pixmap_data() = default;
    pixmap_data(const pixmap_data&) = delete;
    pixmap_data& operator=(const pixmap_data&) = delete;
    ~pixmap_data();
};

// image.cpp
// The picture's texture, made or remade for the current renderer; null when that fails.
SDL_Texture* image_texture(image_data& img);
SDL_Texture* image_thresholded_texture(image_data& img);
// Where a frame's cell lies in the picture's surface.
SDL_Rect frame_rect(const image_data& img, int frame);

// pixmap.cpp
// The pixmap's texture, holding its current pixels.
SDL_Texture* pixmap_texture(pixmap_data& pix);

} // namespace platform
