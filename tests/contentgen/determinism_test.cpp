// The generator makes the same bytes on every run: a fresh run matches the pack the build made.
// Its manifest names every file of the pack, and a part of the pack can be made alone.
#include <gtest/gtest.h>

#include <fnmatch.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> files_under(const fs::path& root)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        const std::string rel = fs::relative(entry.path(), root).string();
        // Only what the generator writes: the game's executables and saves live here too.
        const std::string top = rel.substr(0, rel.find('/'));
        if (top != "images" && top != "scene" && top != "hotspot" && top != "fonts" && top != "text" &&
            top != "sound" && top != "music" && top != "icons")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[rel] = bytes.str();
    }
    return files;
}

// A folder of its own: other builds on the machine run these tests too.
fs::path fresh_dir()
{
    std::string pattern = (fs::temp_directory_path() / "lhdemo-contentgen-again-XXXXXX").string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    return pattern;
}

struct listed_file {
    std::string path, job;
};

// What `contentgen --list` prints: one file a line, with its group and job.
std::vector<listed_file> manifest()
{
    std::vector<listed_file> out;
    FILE* pipe = popen((std::string("'") + CONTENTGEN_EXE + "' --list").c_str(), "r");
    if (!pipe)
        return out;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream fields(line);
        listed_file f;
        std::string group;
        std::getline(fields, f.path, '\t');
        std::getline(fields, group, '\t');
        std::getline(fields, f.job);
        out.push_back(f);
    }
    EXPECT_EQ(pclose(pipe), 0);
    return out;
}

TEST(content_pack, the_manifest_names_every_file_of_the_pack_once)
{
    const auto built = files_under(LHDEMO_GAME_DIR);
    std::set<std::string> listed;
    for (const listed_file& f : manifest())
        EXPECT_TRUE(listed.insert(f.path).second) << f.path << " is listed twice";
    for (const auto& entry : built)
        EXPECT_TRUE(listed.count(entry.first)) << entry.first << " is in the pack but not in the manifest";
    EXPECT_EQ(listed.size(), built.size());
}

TEST(content_pack, only_makes_the_files_of_the_jobs_that_match)
{
    const fs::path fresh = fresh_dir();
    const std::string pattern = "images/mancala/*";
    const std::string cmd = std::string("'") + CONTENTGEN_EXE + "' '" + fresh.string() + "' --only '" + pattern + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::vector<listed_file> all = manifest();
    std::set<std::string> jobs, expected, made;
    for (const listed_file& f : all)
        if (fnmatch(pattern.c_str(), f.path.c_str(), 0) == 0)
            jobs.insert(f.job);
    for (const listed_file& f : all)
        if (jobs.count(f.job))
            expected.insert(f.path);
    for (const auto& entry : files_under(fresh))
        made.insert(entry.first);
    EXPECT_EQ(made, expected);
    EXPECT_TRUE(made.count("images/mancala/top.png"));
    EXPECT_FALSE(made.count("images/menu/wizard.png"));
    fs::remove_all(fresh);
}

TEST(content_pack, a_second_run_gives_the_same_bytes)
{
    const fs::path fresh = fresh_dir();
    const std::string cmd = std::string("'") + CONTENTGEN_EXE + "' '" + fresh.string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);

    const auto built = files_under(LHDEMO_GAME_DIR);
    const auto again = files_under(fresh);
    ASSERT_FALSE(built.empty());
    for (const auto& [name, bytes] : built) {
        auto it = again.find(name);
        ASSERT_NE(it, again.end()) << name << " was not made again";
        EXPECT_TRUE(it->second == bytes) << name << " differs between runs";
    }
    EXPECT_EQ(again.size(), built.size());
    fs::remove_all(fresh);
}

}  // namespace
