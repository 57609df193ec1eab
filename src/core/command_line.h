#pragma once
#include <string>
#include <vector>

// The game's command line: lhdemo [--data DIR] [--save DIR] [-h|--help] [--version].
struct command_line_type {
    std::string data_dir;  // with a trailing slash; empty when not given
    std::string save_dir;
    bool help = false;
    bool version = false;
    std::string error;  // a one-line complaint about a bad argument; empty when all is well
};

// The arguments after the program's name.
command_line_type parse_command_line(const std::vector<std::string>& args);

inline const char* const usage_line = "usage: lhdemo [--data DIR] [--save DIR] [-h|--help] [--version]";
// The answer to --help, several lines.
std::string help_text();
