#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

// The frame scaled on the CPU into a box of the window, a rectangle at a time: at whole
// multiples each pixel becomes a block (nearest, sharp), between them each window pixel is
// filtered from the four frame pixels round its centre (bilinear, 8-bit weights, the columns
// mixed first and then the rows, each step truncated). Any rectangle of the box gets exactly the
// pixels the whole box gets there, so a frame is scaled only where it changed.
namespace platform {

struct scale_plan {
    int src_w = 0, src_h = 0;
    SDL_Rect box{};  // in the window
    int factor = 0;  // a whole multiple: nearest pixels; 0: filtered
    // Filtered: for each column and row of the box, the first frame pixel and the second's
    // weight (0..255; the second is the next pixel, or the same one at the edge).
    std::vector<int> column, row;
    std::vector<uint8_t> column_weight, row_weight;
    std::vector<int> next_column;        // the second pixel of each column
    std::vector<uint32_t> column_lanes;  // its weight in both halves: f | f << 16
};

// The picture's place in a window of w × h: as large as the window holds it, its shape kept,
// centred.
SDL_Rect picture_box(int w, int h);
// The plan for a frame of src_w × src_h shown in `box`.
scale_plan plan_scale(int src_w, int src_h, const SDL_Rect& box);
// The part of the box (window coordinates) whose pixels depend on the frame's rectangle.
SDL_Rect scaled_area(const scale_plan& plan, const SDL_Rect& frame_rect);
// Writes the pixels of the window's rectangle `area` (inside the box) into `window`, from the
// frame. Both ARGB8888 or XRGB8888 of the same layout.
void scale_area(const scale_plan& plan, const SDL_Surface* frame, SDL_Surface* window, const SDL_Rect& area);

}  // namespace platform
