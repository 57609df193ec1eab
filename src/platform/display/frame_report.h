#pragma once

// How often the display is drawn, readable from outside the game: on SIGUSR1 the player writes
// "frames presented N shown M way W" (counted since start, and the way frames are shown now, as
// show_way names it) to standard error, so a person or a script (tools/idle/idle_check.sh) can
// watch a running game without a debugger.
namespace platform {

// Counts one frame the game presented, and whether it was put on the display.
void count_frame(bool shown);
// The way frames are shown from now on: a string that lives as long as the program.
void count_way(const char* name);
// Installs the handler (the player mode; simulation has presented_frames and shown_frames).
void report_frames_on_signal();

}  // namespace platform
