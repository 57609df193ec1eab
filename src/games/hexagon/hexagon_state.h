#pragma once
#include <array>

#include "layout/jigsaw.h"
#include "platform/handles.h"

// One jigsaw piece.
struct piece_type {
    platform::Image img;
    platform::Image glow;                  // drawn glow_margin up and left of the piece
    int x0 = 0, y0 = 0;                    // home: the top-left corner in the finished picture
    int x = 0, y = 0;                      // current top-left corner
    int locked = 0;                        // 1 once it sits at home for good
    int group = 0;                         // 0 on its own, else the number of its group of joined pieces
    int flashed = 0;                       // 1 once its glow has been shown after locking
    float xa = 0, ya = 0, dx = 0, dy = 0;  // the shatter flight: where it is drawn, and its step
};

constexpr int hexagon_piece_count = jigsaw_pieces;
// Pieces 1..hexagon_listed_pieces have neighbour lists; the others are looked up in theirs.
constexpr int hexagon_listed_pieces = jigsaw_listed_pieces;
constexpr int neighbour_slots = jigsaw_neighbour_slots;  // entries 1..13 of a row
constexpr int snap_tolerance = 20;
// A pointer that travels further than this from where it pressed while holding a piece is a drag:
// letting go drops the piece. Less is a click, and the piece stays on the pointer.
constexpr int drag_slop = 4;
constexpr int shatter_steps = 200;
constexpr int glow_ms = 400;
constexpr int glow_margin = 35;
constexpr int shadow_offset = 10;
constexpr float shadow_alpha = 0.2f;
// Where a piece's corner can be: the screen and two screens' room beyond each edge, enough for
// any piece of a group carried off the screen. Numbers outside are damage.
constexpr int table_width = 1024, table_height = 768;
constexpr int lowest_piece_x = -2 * table_width, highest_piece_x = 3 * table_width;
constexpr int lowest_piece_y = -2 * table_height, highest_piece_y = 3 * table_height;
constexpr int table_red = 20, table_green = 219, table_blue = 255;

// The jigsaw's state: loaded on the puzzle's first pass in a run, kept until the program ends.
struct hexagon_state {
    std::array<piece_type, hexagon_piece_count + 1> pieces;  // 1..22
    bool loaded = false;                                     // the pieces have been loaded this run
    std::array<int, hexagon_piece_count + 1> draw_order{};   // 1 drawn first (bottom), 22 last (top)
    int dragged_piece = 0;                                   // the carried piece, 0 none
    int drag_dx = 0, drag_dy = 0;                            // the pointer's offset from its corner
    bool held = false;                                       // picked up by a left press not yet let go
    bool dragging = false;                                   // and moved beyond drag_slop since the press
    int press_x = 0, press_y = 0;                            // where that press was
    int flash_piece = 0;                                     // the piece that has just snapped, 0 none
    int flash_time = 0;
    int group_counter = 0;  // the last group number given out
    std::array<std::array<int, neighbour_slots + 1>, hexagon_listed_pieces + 1> neighbours{};
    int shatter_active = 0;
    int shatter_step = 0;
    int shatter_time = 0;
};

extern hexagon_state hexagon;
