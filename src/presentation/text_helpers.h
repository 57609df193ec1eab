#pragma once
#include <array>
#include <string>

#include "platform/handles.h"

// Small drawing helpers of the books and the mancala board: shadowed text, the boxed label,
// a one-pixel outline and the win-count picture.

// The score pictures 0..4, loaded together on the first draw_score and kept for the run.
struct text_helper_state {
    std::array<platform::Image, 5> score_pictures;
    bool score_loaded = false;
};

extern text_helper_state text_helpers;

// Text in the current font and colour at the given alpha, with an optional drop shadow 2 px
// down and right; blend mode as the caller had it, alpha 1 afterwards.
void draw_shadow_text(const std::string& text, int x, int y, bool centre_x, bool centre_y, bool shadow, float alpha);
// A boxed caption centred on (a, b); leaves Arial 24 selected and the colour white.
void draw_label(const std::string& text, int a, int b);
// A rectangle outline in the current colour, corners (x, y) and (x + w, y + h) both drawn.
void draw_outline(int x, int y, int w, int h);
// The current game's win count as a picture at (x, y); centred 1 centres it on x.
void draw_score(int x, int y, int centred);
