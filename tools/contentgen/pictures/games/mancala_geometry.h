#pragma once

#include "layout/mancala.h"

// Where the game puts the mancala dishes on the 1024 × 768 screen (the layout), and the board
// drawn around them. Dish 0 and 7 are the stores at the ends; 1..6 the Wizard's row, 13..8 the
// player's row below.
constexpr float mancala_store_left_x = board_left, mancala_mid_y = board_mid_y, mancala_spacing = dish_spacing,
                mancala_row_offset = row_offset;

inline float mancala_dish_x(int dish)
{
    if (dish <= 7)
        return mancala_store_left_x + mancala_spacing * dish;
    return mancala_store_left_x + mancala_spacing * (14 - dish);
}

inline float mancala_dish_y(int dish)
{
    if (dish == 0 || dish == 7)
        return mancala_mid_y;
    return dish < 7 ? mancala_mid_y - mancala_row_offset : mancala_mid_y + mancala_row_offset;
}

inline bool mancala_is_store(int dish) { return dish == 0 || dish == 7; }

// The balls of a dish lie at the places of the layout's ball_offset_table; past the 21st they
// start again at the first place, one layer up.
constexpr int mancala_ball_places = static_cast<int>(ball_offset_table.size());

// The openings must show every one of those places whole. A playing pit is the outline round
// its outermost ball places grown by a ball's radius and a hair more: neighbouring pits are
// only 119 apart, so the wall between them at the height of places 18–21 is a thin ridge.
constexpr float mancala_pit_margin = 14.5f;
// Signed distance (screen pixels, negative inside) to a playing pit's opening, from its centre.
float mancala_pit_sd(float dx, float dy);
// A playing pit's opening reaches this far from its centre.
constexpr float mancala_pit_half_w = 44 + mancala_pit_margin, mancala_pit_half_h = 77 + mancala_pit_margin;
// The stores are tall ovals, wide enough for the same places.
constexpr float mancala_store_rx = 62, mancala_store_ry = 120;

// The board: a rounded slab of wood round both rows, and the overlay's placement on the screen.
constexpr float mancala_board_x0 = 18, mancala_board_y0 = 136, mancala_board_x1 = 1008, mancala_board_y1 = 548;
constexpr float mancala_board_radius = 96;
constexpr int mancala_top_x = board_top_x, mancala_top_y = board_top_y, mancala_top_w = 1004, mancala_top_h = 516;
