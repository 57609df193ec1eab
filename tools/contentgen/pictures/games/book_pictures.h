#pragma once
#include "mancala_board.h"
#include "raster/canvas.h"

// The Game Book and Puzzle Book pictures (253 × 189 cells).
canvas paint_game_book_mancala(const mancala_board_type& board);  // 208 × 145
canvas paint_mancala_clue();                                      // 253 × 189
canvas paint_gold_frame();                                        // 253 × 189
canvas paint_puzzle_book_hexagon(const canvas& mosaic);           // 253 × 189
