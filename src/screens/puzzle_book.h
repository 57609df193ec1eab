#pragma once

// The Puzzle Book: the puzzles found, each a click away (a solved one is reset first).

void puzzle_book_screen();
void draw_puzzle_book();
void puzzle_book_click();
