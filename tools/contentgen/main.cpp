// contentgen OUTDIR [--only PATTERN] [--list]: writes the content pack of the game into OUTDIR,
// or the part of it whose jobs match the shell pattern (a group, a job's name or a file below
// OUTDIR, such as "images/mancala/*"); --list prints the manifest instead, one file a line.
// Every byte depends only on this program: fixed seeds, no clock, no machine input.
#include <SDL_ttf.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "manifest/manifest.h"
#include "manifest/run.h"

namespace {

int usage()
{
    std::fprintf(stderr, "usage: contentgen OUTDIR [--only PATTERN] | contentgen --list\n");
    return 2;
}

void list_manifest()
{
    for (const content_job& job : content_manifest())
        for (const std::string& file : job.outputs)
            std::printf("%s\t%s\t%s\n", file.c_str(), job.group, job.name);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string first = argc > 1 ? argv[1] : "";
    if (argc == 2 && first == "--list") {
        list_manifest();
        return 0;
    }
    std::string pattern = "*";
    if (argc == 4 && std::string(argv[2]) == "--only")
        pattern = argv[3];
    else if (argc != 2 || first.empty() || first[0] == '-')
        return usage();
    const std::filesystem::path out = first;
    try {
        std::filesystem::create_directories(out);
        if (TTF_Init() != 0) {
            std::fprintf(stderr, "contentgen: TTF_Init failed: %s\n", TTF_GetError());
            return 1;
        }
        const int ran = run_jobs(out, pattern);
        TTF_Quit();
        if (ran == 0) {
            std::fprintf(stderr, "contentgen: no job makes anything matching %s\n", pattern.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contentgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
