// The reviewers' screenshot tour runs through every screen to its end, and every frame it shows
// is the one stored in tools/sim/tours/tour_frames.txt: a change a player can see on any screen
// of the tour shows here, and the file is written again only on purpose (README, "Tests and
// checks").
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/pictures/pixmap.h"
#include "platform/system/system.h"
#include "sim_run.h"

namespace {

const std::string frames_file = LHDEMO_SOURCE_DIR "/tools/sim/tours/tour_frames.txt";

// A hash of the picture's size and pixels as decoded (64-bit FNV-1a), so that how the PNG file
// happens to be compressed does not count.
std::string pixels_hash(const std::string& path)
{
    const platform::Pixmap pix = platform::load_pixmap(path);
    const int w = platform::pixmap_width(pix), h = platform::pixmap_height(pix);
    std::uint64_t hash = 14695981039346656037ull;
    auto take = [&hash](unsigned value) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (value >> shift) & 255u;
            hash *= 1099511628211ull;
        }
    };
    take(static_cast<unsigned>(w));
    take(static_cast<unsigned>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            take(platform::pixmap_pixel(pix, x, y));
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// The stored frames: file name to hash; lines "HASH  FILE", and "#" comments.
std::map<std::string, std::string> stored_frames()
{
    std::map<std::string, std::string> frames;
    std::ifstream in(frames_file);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string hash, name;
        if (fields >> hash >> name)
            frames[name] = hash;
    }
    return frames;
}

void write_frames(const std::map<std::string, std::string>& frames)
{
    std::ofstream out(frames_file);
    out << "# The screenshot tour's frames (tools/sim/tours/tour.sim), as hashes of their pixels.\n"
           "# Written by LHDEMO_TOUR_UPDATE=1 ctest --preset dev -R tour, with a change a player can see.\n";
    for (const auto& [name, hash] : frames)
        out << hash << "  " << name << "\n";
}

TEST(tour, runs_through_every_screen_and_shows_the_stored_frames)
{
    const std::string dir = fresh_save_dir("tour");
    const std::string cmd = "cd '" + dir + "' && '" + LHDEMO_SIM + "' --data '" LHDEMO_GAME_DIR "' --save '" + dir +
                            "' '" LHDEMO_SOURCE_DIR "/tools/sim/tours/tour.sim' 2> tour.err";
    const int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    ASSERT_EQ(WEXITSTATUS(raw), 0) << slurp(dir + "tour.err");

    platform::start_platform(platform::run_mode::simulation);
    std::map<std::string, std::string> shown;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".png")
            shown[entry.path().filename().string()] = pixels_hash(entry.path().string());
    platform::stop_platform();
    if (std::getenv("LHDEMO_TOUR_UPDATE")) {
        write_frames(shown);
        GTEST_SKIP() << "wrote " << shown.size() << " frames to " << frames_file;
    }

    const std::map<std::string, std::string> stored = stored_frames();
    ASSERT_FALSE(stored.empty()) << frames_file;
    for (const auto& [name, hash] : stored) {
        const auto it = shown.find(name);
        if (it == shown.end())
            ADD_FAILURE() << name << " was not shown";
        else
            EXPECT_EQ(it->second, hash) << name << " looks different";
    }
    for (const auto& [name, hash] : shown)
        EXPECT_TRUE(stored.count(name)) << name << " (" << hash << ") is not stored";
}

}  // namespace
