#pragma once
#include <string>

// Losing the display (the X server killed, or the connection to it cut) ends the game cleanly and
// never by a signal: the game's handler runs once, on the main thread, given the display's name,
// and then the program ends at once with status 1. Xlib's own handler calls exit() on whichever
// thread noticed, while the others still use what exit() tears down.
namespace platform {

// The game's handler: it may save files, never show anything (the display is gone).
void on_display_lost(void (*handler)(const std::string& display));
// True once the display is gone: nothing more can be shown.
bool display_lost();
// Ends the program at once with the status: no unwinding, no exit handlers, nothing more shown.
[[noreturn]] void end_at_once(int status);

}  // namespace platform
