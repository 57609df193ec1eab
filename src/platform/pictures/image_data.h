#pragma once
#include <SDL.h>

#include <utility>
#include <vector>

#include "platform/context.h"
#include "platform/drawing/band_plan.h"
#include "platform/drawing/cached_copies.h"
#include "platform/handles.h"

// What lies behind an Image and a Pixmap handle. Shared by the files that load, draw and copy them.
namespace platform {

// A picture: all frames (cells of frame_w × frame_h, `columns` to a row, read left to right,
// top to bottom) in one surface, and what drawing makes from it. Lives as long as its handle.
struct image_data {
    SDL_Surface* pixels = nullptr;  // ARGB8888
    int frame_w = 0, frame_h = 0, frames = 0, columns = 1;
    int flags = 0;
    int handle_x = 0, handle_y = 0;
    alpha_kind kind = alpha_kind::opaque;
    SDL_Surface* thresholded = nullptr;  // alpha 0 or 255, made when first needed
    long version = 0;                    // counts rewrites of the pixels
    // The plans of the picture and of its thresholded copy (made when first drawn, for the
    // version they were made for), and the cached copies of its pixels.
    band_plan plans[2];
    long plan_versions[2] = {-1, -1};
    copy_cache cache;

    image_data() = default;
    image_data(const image_data&) = delete;
    image_data& operator=(const image_data&) = delete;
    ~image_data();
};

// A raw pixel buffer, read and drawn as it is. Lives as long as its handle.
struct pixmap_data {
    SDL_Surface* pixels = nullptr;  // ARGB8888
    long version = 0;               // counts rewrites of the pixels

    pixmap_data() = default;
    pixmap_data(const pixmap_data&) = delete;
    pixmap_data& operator=(const pixmap_data&) = delete;
    ~pixmap_data();
};

// image.cpp
// The picture's thresholded copy, made when first asked for; null when that fails.
const SDL_Surface* image_thresholded(image_data& img);
// The plan of the picture (variant 0) or of its thresholded copy (1).
const band_plan* image_band_plan(image_data& img, int variant);

// Where a frame's cell lies in the picture's surface.
SDL_Rect frame_rect(const image_data& img, int frame);

}  // namespace platform
