#pragma once
#include <array>

struct palette_color {
    unsigned char r, g, b;
};

// Entries 1..22 are the ball colours, read from the top row of "images/rainbow.bmp"; entry 0 is
// unused. A missing picture leaves every entry black.
std::array<palette_color, 23> build_rainbow_palette();
