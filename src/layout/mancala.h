#pragma once
#include <array>

// The mancala board on the 1024 × 768 screen: where the game puts the dishes and the balls in
// them, and where it lays the board's overlay and the Wizard's face; the generator draws the
// board round them.

// Dish 0 and 7 are the stores at the ends; 1..6 the Wizard's row, 13..8 the player's row below.
inline constexpr int board_left = 98;     // x of dish 0's centre
inline constexpr int board_mid_y = 342;   // y of the two stores
inline constexpr int dish_spacing = 119;  // between neighbouring dish columns
inline constexpr int row_offset = 111;    // of the two rows from the middle line

// Where the k-th ball of a dish lies, from the dish's centre; the balls past the 21st start again
// at the first place, one layer up.
struct ball_offset_row {
    int dx = 0, dy = 0;
};
inline constexpr std::array<ball_offset_row, 21> ball_offset_table = {{
    {0, 0},    {31, 0},    {15, 26},  {-15, 26}, {-31, 0},   {-15, -26}, {15, -26},
    {0, 51},   {0, -51},   {30, 52},  {-30, 52}, {-30, -52}, {30, -52},  {15, 77},
    {-15, 77}, {-15, -77}, {15, -77}, {44, 25},  {-44, 25},  {-44, -25}, {44, -25},
}};

// The "New round" button under the board: centred on x, its top at y.
inline constexpr int new_round_x = 512, new_round_y = 705;

// The board's overlay (its rims, drawn over the resting balls) and the Wizard's face, centred.
inline constexpr int board_top_x = 10, board_top_y = 36;
inline constexpr int wizard_face_x = 60, wizard_face_y = 100;

// The board's own green, the lichen on the stone table round it: the capture highlight takes
// this hue on the wood.
struct board_colour_type {
    int r = 0, g = 0, b = 0;
};
inline constexpr board_colour_type board_lichen{132, 140, 100};
