#pragma once
#include <string>
#include <vector>

// A driver script: one command a line, run as the game asks for input.

// Thrown to end the run with an exit status (end of script 0, failed expect 1, bad line 2).
struct script_exit {
    int status = 0;
};

struct script_line {
    int number = 0;  // in the file, from 1
    std::string text;
};

// The lines worth running (comments and blank lines dropped).
std::vector<script_line> parse_script(const std::string& source);
// Installs the script as the simulation's input source.
void run_script_as_input(std::vector<script_line> lines);
