#pragma once

#include "platform/handles.h"

// The Game Book: the games found, the clues to the others and the frames of mastered games.

// Loaded on the first pass of the book and kept for the run.
struct game_book_state {
    platform::Image gold_frame_image;
};

extern game_book_state game_book;

void game_book_screen();
void draw_game_book();
void game_book_click();
