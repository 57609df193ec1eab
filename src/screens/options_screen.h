#pragma once

#include "platform/handles.h"

// Sliding turns, sound and music switched on and off.

// The panel's pictures, loaded on the first pass and kept.
struct options_screen_state {
    platform::Image options_image;
    platform::Image option_on_image;
    platform::Image option_off_image;
};

extern options_screen_state options_screen_pictures;

void options_screen();
