#pragma once
#include <string>

#include "canvas.h"

// Fonts shipped with the game, by the names the game uses.
enum class typeface { arial, tahoma, arial_bold, tahoma_bold };

struct text_extent {
    int w = 0, h = 0;
};

// Text is rendered smoothed with FreeType (SDL_ttf); calls may come from several threads.
text_extent measure_text(typeface face, int px, const std::string& utf8);
// Draws with the top-left of the text box at (x, y).
void draw_text(canvas& c, typeface face, int px, const std::string& utf8, float x, float y, color col);
// Centred on (cx, cy).
void draw_text_centred(canvas& c, typeface face, int px, const std::string& utf8, float cx, float cy, color col);
// The text as a canvas of its own (white-on-transparent tinted by col), for effects.
canvas text_canvas(typeface face, int px, const std::string& utf8, color col);
