#pragma once
#include <string>

// Runs lhdemo-sim on a script in a save folder of its own and collects what it printed.
struct sim_result {
    int status = -1;
    std::string out;
    std::string err;
};

sim_result run_sim(const std::string& script, const std::string& save_dir, const std::string& extra_args = "");

// A run over a content folder of the test's choosing, with its wall-clock time and the driver's
// own peak resident memory.
struct measured_run {
    sim_result result;
    double seconds = 0;      // wall clock
    double cpu_seconds = 0;  // user + system time of the driver alone, steady under a loaded machine
    long peak_kb = 0;
};
measured_run run_sim_measured(const std::string& script, const std::string& data_dir, const std::string& save_dir);
// A new empty folder for one run's saves, with a trailing slash.
std::string fresh_save_dir(const std::string& stem);
std::string slurp(const std::string& path);
