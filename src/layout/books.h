#pragma once

// The Game Book and the Puzzle Book: sixteen outlined cells, four to a row. The game draws the
// pictures and takes clicks there; the generator paints the cells' pictures to fit.
inline constexpr int book_cells = 16;
inline constexpr int book_cells_per_row = 4;
inline constexpr int book_first_cell_x = 2, book_first_cell_y = 2;
inline constexpr int book_cell_pitch_x = 256, book_cell_pitch_y = 192;
inline constexpr int book_cell_width = 253, book_cell_height = 189;  // of the outline

// A found game's picture in its cell: the part that starts the game, and the opening of the gold
// frame it shows through (both corners inside).
inline constexpr int game_picture_dx = 23, game_picture_dy = 21;
inline constexpr int game_picture_right = 231, game_picture_bottom = 166;
// Where in a cell the "clue" label is centred.
inline constexpr int clue_label_dx = 43, clue_label_dy = 95;

// The books' captions are centred here while nothing is listed in the lower half.
inline constexpr int book_caption_x = 512, book_caption_y = 545;
