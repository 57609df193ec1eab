// The generator makes the same bytes on every run: a fresh run matches the pack the build made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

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
            top != "sound" && top != "music")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[rel] = bytes.str();
    }
    return files;
}

TEST(content_pack, a_second_run_gives_the_same_bytes)
{
    // A folder of its own: other builds on the machine run this test too.
    std::string pattern = (fs::temp_directory_path() / "lhdemo-contentgen-again-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path fresh = pattern;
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

} // namespace
