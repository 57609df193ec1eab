#pragma once
#include <vector>

#include "platform/display/display.h"

// What the display asks of the screen in the player mode (display.cpp): of the desktop's window
// system here (window_system.cpp), of the page in the browser (web/window_system.cpp). Each
// opening sets context.opened and context.kind to what it opened.
namespace platform {

// The full-screen modes offered, in the system's order.
std::vector<display_mode> system_modes();
// Full screen in the offered mode of this size and depth class (16 or 32) with the refresh rate,
// else the closest to it; false when none is offered or the system refuses.
bool system_full_screen(int width, int height, int depth, int refresh);
// Full screen in the desktop's own mode; false when the system refuses.
bool system_full_screen_desktop();
// A window of this inside with its frame on the screen, shrunk (shape kept) to the work area.
void system_window(int width, int height, int refresh);
// What is on screen, read back from the system rather than taken from the request.
display_mode system_current();
// The desktop's refresh rate in Hz, 0 when the system cannot tell.
int system_desktop_refresh();

}  // namespace platform
