#pragma once
#include <string>

// The quit confirmation: "quit" saves the options and the progress and ends the program,
// "stay" returns to the caller. It runs its own little loop of frames and events.
void confirm_quit();
// What "quit" does, also when the window is closed or the system asks the game to end: the
// options and the progress saved, then the end of the program.
[[noreturn]] void quit_game();
// What losing the display does (the platform then ends the program with status 1): the saves
// quitting makes, and one line naming the display. Nothing can be shown any more.
void save_as_the_display_goes(const std::string& display);
