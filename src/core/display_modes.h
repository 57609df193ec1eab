#pragma once
#include <vector>

#include "platform/display/display.h"

// The display: full screen at the wanted refresh rate when a mode fits, else full screen on the
// desktop's mode; a window when asked for.

struct mode_choice {
    bool found = false;
    platform::display_mode mode;  // depth 0: a window
};

// The mode search over a mode list: a window at 60 Hz when windowed; else the first mode of the
// size at 32 bits and refresh_rate, then at 16 bits and refresh_rate; with refresh_rate 0 the first
// 16-bit mode of the size, opened at 60 Hz. Not found when no such mode exists.
mode_choice choose_display_mode(const std::vector<platform::display_mode>& modes, int width, int height, int windowed,
                                int refresh_rate);
// Opens the chosen mode, or a window when windowed; when no mode is found (or the system refuses
// it), full screen on the desktop's own mode with the picture scaled to fit. False, the display
// left as it was, only when the system refuses that too.
bool open_display(int width, int height);
// F2: the display's properties, the blend mode and the way frames are shown in the status message.
void show_display_info();
