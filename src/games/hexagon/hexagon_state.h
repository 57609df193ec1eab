#pragma once
#include <array>

#include "platform/handles.h"

// One jigsaw piece.
struct piece_type {
    platform::Image img;
    platform::Image glow;
    int x0 = 0, y0 = 0;  // home position
    int x = 0, y = 0;    // current position
    int locked = 0;
    int group = 0;
    int flashed = 0;
    float xa = 0, ya = 0, dx = 0, dy = 0;  // the shatter flight
};

// The jigsaw's state: loaded on the puzzle's first pass in a run, kept until the program ends.
struct hexagon_state {
    std::array<piece_type, 23> pieces;  // 1..22; while pieces[1] has no picture nothing is loaded
    bool loaded = false;
    std::array<int, 23> draw_order{};
    int dragged_piece = 0;
    int drag_dx = 0, drag_dy = 0;
    int flash_piece = 0;
    int flash_time = 0;
    int group_counter = 0;
    std::array<std::array<int, 14>, 12> neighbours{};
    int shatter_active = 0;
    int shatter_step = 0;
    int shatter_time = 0;
};

extern hexagon_state hexagon;

constexpr int hexagon_piece_count = 22;
constexpr int snap_tolerance = 20;
constexpr int shatter_steps = 200;
