// Missing and damaged content: every file of the data folder in turn removed, emptied or filled
// with garbage, and the game played over both roads (the screenshot tour of a new player, and a
// master of mancala from scene 6). Either play goes on to the end, or the game ends with its
// fatal message naming the file and exit status 3; never a signal or a sanitizer report.
//
// The suite sweeps a spread of the files, each in one of the three damages; LHDEMO_SWEEP=all
// sweeps every file in all three, LHDEMO_SWEEP_SHARD=k/n only the k-th of n shares of that
// (tools/soak/sweep.sh runs the shares side by side).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/sim_run.h"
#include "support/content_copy.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t files_in_the_suite = 3;
const char* const damage_names[] = {"removed", "emptied", "garbage"};

// Every file the game may read: all files inside the content's folders (the executables and the
// build's stamp beside them are not content).
std::vector<std::string> data_files()
{
    std::vector<std::string> files;
    const fs::path root(LHDEMO_GAME_DIR);
    for (const fs::directory_entry& top : fs::directory_iterator(root)) {
        if (!top.is_directory())
            continue;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(top.path()))
            if (e.is_regular_file())
                files.push_back(fs::relative(e.path(), root).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string without_shots(const std::string& script)
{
    std::istringstream in(script);
    std::string out, line;
    while (std::getline(in, line))
        if (line.rfind("shot ", 0) != 0)
            out += line + "\n";
    return out;
}

struct sweep_run {
    std::string file;
    int damage;
};

std::vector<sweep_run> runs_asked(const std::vector<std::string>& files)
{
    std::vector<sweep_run> runs;
    const char* mode = std::getenv("LHDEMO_SWEEP");
    if (mode && std::string(mode) == "all") {
        for (const std::string& f : files)
            for (int d = 0; d < 3; ++d)
                runs.push_back({f, d});
    } else {
        const size_t stride = std::max<size_t>(1, files.size() / files_in_the_suite);
        for (size_t i = 0; i < files.size(); i += stride)
            runs.push_back({files[i], static_cast<int>((i / stride) % 3)});
    }
    int share = 0, shares = 1;
    if (const char* s = std::getenv("LHDEMO_SWEEP_SHARD"))
        std::sscanf(s, "%d/%d", &share, &shares);
    std::vector<sweep_run> mine;
    for (size_t i = 0; i < runs.size(); ++i)
        if (static_cast<int>(i % shares) == share)
            mine.push_back(runs[i]);
    return mine;
}

void damage(const std::string& path, int how, unsigned seed)
{
    if (how == 0)
        return;
    std::ofstream out(path, std::ios::binary);
    if (how == 1)
        return;
    std::mt19937 random(seed);
    std::string garbage(2048, '\0');
    for (char& c : garbage)
        c = static_cast<char>(random());
    out << garbage;
}

const char* const mastered_progress = "1\r\n1\r\n3\r\n2\r\nscene\r\n6\r\n\r\n\r\n\r\n5\r\n";

TEST(content_sweep, every_damaged_file_plays_on_or_ends_naming_it)
{
    const std::vector<std::string> files = data_files();
    ASSERT_GT(files.size(), 100u);
    const std::string roads[] = {without_shots(slurp(LHDEMO_SOURCE_DIR "/tools/sim/tours/tour.sim")),
                                 slurp(LHDEMO_SOURCE_DIR "/tools/sim/tours/mastered.sim")};
    ASSERT_FALSE(roads[0].empty());
    ASSERT_FALSE(roads[1].empty());
    const std::vector<sweep_run> runs = runs_asked(files);
    int fatal = 0, played = 0;
    for (const sweep_run& run : runs) {
        const std::string work = fresh_save_dir("sweep");
        const std::string data = work + "data";
        damage(content_with_own_file(LHDEMO_GAME_DIR, data, run.file), run.damage,
               static_cast<unsigned>(std::hash<std::string>{}(run.file)));
        for (int road = 0; road < 2; ++road) {
            const std::string saves = work + "saves" + std::to_string(road) + "/";
            fs::create_directories(saves);
            if (road == 1)
                std::ofstream(saves + "Quarm.txt", std::ios::binary) << mastered_progress;
            const sim_result r = run_sim(roads[road], saves, "--data '" + data + "'");  // the later --data holds
            const std::string what = run.file + " " + damage_names[run.damage] + ", road " + std::to_string(road + 1);
            EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << what << "\n" << r.err;
            EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << what << "\n" << r.err;
            if (r.status == 3) {
                EXPECT_NE(r.err.find(run.file), std::string::npos) << what << ": the fatal message names another file\n"
                                                                   << r.err;
                ++fatal;
            } else {
                EXPECT_EQ(r.status, 0) << what << "\n" << r.err;
                ++played;
            }
        }
        fs::remove_all(work);
    }
    std::printf(
        "content sweep: %zu runs over %zu data files (of %zu), %d roads ended naming the file, %d played on\n",
        runs.size(),
        [&runs] {
            std::vector<std::string> seen;
            for (const sweep_run& r : runs)
                if (std::find(seen.begin(), seen.end(), r.file) == seen.end())
                    seen.push_back(r.file);
            return seen.size();
        }(),
        files.size(), fatal, played);
}

}  // namespace
