#pragma once
#include <string>

// Runs lhdemo-sim on a script in a save folder of its own and collects what it printed.
struct sim_result {
    int status = -1;
    std::string out;
    std::string err;
};

sim_result run_sim(const std::string& script, const std::string& save_dir, const std::string& extra_args = "");
// A new empty folder for one run's saves, with a trailing slash.
std::string fresh_save_dir(const std::string& stem);
std::string slurp(const std::string& path);
