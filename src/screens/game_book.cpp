#include "screens/game_book.h"

game_book_state game_book;

void game_book_screen() {}
void draw_game_book() {}
void game_book_click() {}
