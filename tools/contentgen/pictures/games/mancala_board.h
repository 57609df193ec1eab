#pragma once
#include "raster/canvas.h"

// The mancala board seen from above on its stone table, lit from the left.
struct mancala_board_type {
    canvas background;  // 1024 × 768, opaque: table, board and pit bottoms
    canvas overlay;     // mancala_top_w × mancala_top_h: the board with every pit opening cut out
};

mancala_board_type paint_mancala_board();
