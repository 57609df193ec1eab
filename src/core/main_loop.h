#pragma once
#include <string>

#include "core/game_parts.h"
#include "platform/input/events.h"

// One pass per event: the screen's frame, the status box and the pointer, present, wait.
[[noreturn]] void main_loop();
// A single pass (tests and the benchmark run passes one at a time).
void run_pass();
// The function that runs the named screen: a row of the screen table's or a mini-game's reward;
// null for a name of no screen.
screen_fn screen_run(const std::string& name);
// Runs the screen function(s) of the named screen; a name of no screen is a fatal error.
void dispatch_screen(const std::string& name);
// Turns one event into the click flags and hot-key actions.
void handle_event(const platform::event& e);
