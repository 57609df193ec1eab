#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The list of everything the generator makes: each job is one function and the files it writes
// (below the output folder). A job that writes a file the list does not name, or leaves out one
// it does, fails the run, so the list stays true.
using job_fn = void (*)(const std::filesystem::path& out);

struct content_job {
    const char* group;  // the build regenerates a group when its code changes (see the CMake file)
    const char* name;   // the function, as messages name it
    job_fn make;
    std::vector<std::string> outputs;
};

// The manifest's own jobs, then those the generator's files list themselves, by group and name.
const std::vector<content_job>& content_manifest();

// A generator file may list its own jobs, so that a new mini-game's content is that one file:
//   const content_jobs_entry its_jobs({{"games", "write_dominoes", write_dominoes, {...}}});
// at namespace scope (the generator links every file of its groups, so the entry is always made).
struct content_jobs_entry {
    explicit content_jobs_entry(std::vector<content_job> jobs);
};

// A job is chosen by a shell pattern that matches its group, its name or one of its files.
bool job_matches(const content_job& job, const std::string& pattern);
