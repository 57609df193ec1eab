#pragma once
#include <string>
#include <vector>

#include "core/game_parts.h"

// Start-up: the parts handed down, options, display, shared pictures and fonts, the content
// tables, then the main loop. Never returns: the program ends through platform::exit_program.
[[noreturn]] void run_program(const game_parts_type& parts);
// The lock file in save_dir that one running game holds.
inline constexpr const char* save_lock_name = "lhdemo.lock";
// The shared pictures and fonts; a missing one ends the program with "Can't find " + its path.
void load_shared_pictures();
// The game's entry in the player mode, given the arguments after the program's name and the
// parts handed down: the command line answered, the folders chosen, the platform started,
// run_program, and the exit status (2 for a bad argument).
int run_player(const std::vector<std::string>& args, const game_parts_type& parts);
