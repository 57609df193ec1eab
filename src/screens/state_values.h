#pragma once
#include <string>
#include <vector>

// The game's state as the driver prints and compares it, and as the browser build hands it to
// its page (web/state.cpp): only read, never changed.

// The value of a named state item as printed; false when there is no such name.
bool state_value(const std::string& name, std::string& value);
// screen=… scene=… game=… puzzle=… menu_return=… status="…", then on the mancala screen
// turn=… moving=… over=… wizard=… board=… wins=…, on the jigsaw dragged=…
std::string state_line();
// One line a jigsaw piece: piece=N x=… y=… home=X0,Y0 locked=… group=… grab=GX,GY (or none);
// nothing before the jigsaw has been loaded in the run.
std::vector<std::string> piece_lines();
