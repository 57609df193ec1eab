#pragma once
#include <istream>
#include <memory>
#include <string>

// A driver script: one command a line, run as the game asks for input.

// Thrown to end the run with an exit status (end of script 0, failed expect 1, bad line 2).
struct script_exit {
    int status = 0;
};

struct script_line {
    int number = 0;  // in the file, from 1
    std::string text;
};

// Installs the script as the simulation's input source. Its lines are read as the game asks for
// input, so a script on standard input can be written while the game runs, one answer at a time.
void run_script_as_input(std::unique_ptr<std::istream> script);
