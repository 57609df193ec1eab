#pragma once
#include <vector>

#include "platform/display.h"

// The display: full screen at the wanted refresh rate when a mode fits, else a window.

struct mode_choice {
    bool found = false;
    platform::display_mode mode;  // depth 0: a window
};

// The mode search over a mode list: a window at 60 Hz when windowed; else the first mode of the
// size at 32 bits and refresh_rate, then at 16 bits and refresh_rate; with refresh_rate 0 the first
// 16-bit mode of the size, opened at 60 Hz. Not found when no such mode exists.
mode_choice choose_display_mode(const std::vector<platform::display_mode>& modes, int width, int height,
                                int windowed, int refresh_rate);
// Opens the best allowed mode for the size; false (the display left as it was) when none exists.
bool open_display(int width, int height);
// F2: the display's properties and the blend mode in the status message.
void show_display_info();
