#pragma once
#include <filesystem>
#include <string>

// Runs the jobs of the manifest that match the pattern ("*" for all) into the output folder, side
// by side, and holds every job to its list of files. Throws on a failure; returns the jobs run.
int run_jobs(const std::filesystem::path& out, const std::string& pattern);
