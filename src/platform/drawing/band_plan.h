#pragma once
#include <SDL.h>

#include <vector>

// Where a picture is see-through, half see-through and opaque, in rectangles of bands of rows.
// The compositor blends pixel by pixel; with the plan it copies the opaque parts
// straight, blends only the edges and leaves out what is fully see-through. Drawn part by part
// the picture gives exactly the pixels it gives drawn whole.
namespace platform {

struct band_plan {
    std::vector<SDL_Rect> opaque;  // every pixel fully opaque
    std::vector<SDL_Rect> mixed;   // the rest of what is not fully see-through
    SDL_Rect inner{};              // the largest rectangle of whole bands opaque throughout
};

// The plan of the surface's area (ARGB8888). With `thresholded`, alpha counts as it does in the
// picture's thresholded copy: 128 and above opaque, below that see-through.
band_plan make_band_plan(const SDL_Surface* s, const SDL_Rect& area, bool thresholded);

}  // namespace platform
