#pragma once

// Where the game puts the mancala dishes on the 1024 × 768 screen, and the board drawn around them.
// Dish 0 and 7 are the stores at the ends; 1..6 the Wizard's row, 13..8 the player's row below.
constexpr float mancala_store_left_x = 98, mancala_mid_y = 342, mancala_spacing = 119, mancala_row_offset = 111;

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

// The openings of the pits: playing pits are round, the stores tall ovals.
constexpr float mancala_pit_radius = 50;
constexpr float mancala_store_rx = 56, mancala_store_ry = 122;

// The board: a rounded slab of wood, deep enough above and below the rows to hide the outermost
// ball places of a crowded pit, and the overlay's placement on the screen.
constexpr float mancala_board_x0 = 18, mancala_board_y0 = 136, mancala_board_x1 = 1008, mancala_board_y1 = 548;
constexpr float mancala_board_radius = 96;
constexpr int mancala_top_x = 10, mancala_top_y = 36, mancala_top_w = 1004, mancala_top_h = 516;
