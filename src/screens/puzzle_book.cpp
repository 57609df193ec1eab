#include "screens/puzzle_book.h"

void puzzle_book_screen() {}
void draw_puzzle_book() {}
void puzzle_book_click() {}
