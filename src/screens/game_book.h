#pragma once

#include "layout/books.h"
#include "platform/handles.h"

// The Game Book: the games found, the clues to the others and the frames of mastered games.

// Loaded on the first pass of the book and kept for the run.
struct game_book_state {
    platform::Image gold_frame_image;
};

extern game_book_state game_book;

// Both books lay out sixteen cells, four to a row; cell n (1..16) has its top left here.
struct book_cell_type {
    int x = 0;
    int y = 0;
};
book_cell_type book_cell(int n);
// The cell's number, faint and shadowed in Tahoma 72, then its outline drawn by the caller.
void draw_cell_number(int n);

void game_book_screen();
void draw_game_book();
void game_book_click();
