#pragma once
#include <array>

#include "mancala_board.h"
#include "raster/canvas.h"

// The board as the game shows it: background, resting balls laid out as the game lays them
// (shifted left in a pit of two to four balls), then the overlay. Ball colours are drawn from
// the palette with the given seed.
canvas compose_mancala_scene(const mancala_board_type& board, const std::array<int, 14>& counts, unsigned seed);
