#pragma once
#include <string>

// The game's state as the driver prints and compares it.

// The value of a named state item as printed; false when there is no such name.
bool state_value(const std::string& name, std::string& value);
// screen=… scene=… game=… puzzle=… menu_return=… status="…"
std::string state_line();
