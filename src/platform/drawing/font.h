#pragma once
#include <string>

#include "platform/handles.h"

// TrueType text, smoothed. Strings are one byte per character (Latin-1).
namespace platform {

// The face sized so that a line of its text is pixel_size high; null when the file is missing.
Font load_font(const std::string& path, int pixel_size);
void set_font(const Font& font);
Font current_font();

// Of the text in the current font; the height is the font's line height whatever the text.
int text_width(const std::string& text);
int text_height(const std::string& text);

// Draws the text with the top left of its box at (x, y) in the current colour, alpha and blend
// mode. Rasterised text is cached, so text drawn every pass is not rasterised anew every pass.
void draw_text(const std::string& text, int x, int y);

// How many strings have been rasterised since the program started (each cache miss counts one).
long text_rasterisations();

}  // namespace platform
