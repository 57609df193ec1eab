#pragma once
#include "raster/canvas.h"

// The large backdrops behind the menus: the island at dusk seen from the sea (title, icons,
// menu, options, books, quit question) and the open book on its table (the book pages).
canvas paint_title_backdrop();
canvas paint_book_backdrop();
