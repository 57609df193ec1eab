// Long play: two thousand number-box round trips through the driver, each leg loading a scene
// photograph and playing the box's sound, and memory stays where the first fifty left it.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

namespace {

struct memory_figure {
    long rss_kb = 0;
    long peak_kb = 0;
};

// tools/sim/long_play.sh's report: a label, then rss_kb=… peak_kb=…, a line each.
std::map<std::string, memory_figure> long_play(int trips)
{
    const std::string cmd = "bash '" LHDEMO_SOURCE_DIR "/tools/sim/long_play.sh' '" LHDEMO_GAME_DIR "' " +
                            std::to_string(trips);
    std::map<std::string, memory_figure> figures;
    FILE* out = popen(cmd.c_str(), "r");
    if (!out)
        return figures;
    char line[256];
    while (std::fgets(line, sizeof line, out)) {
        char label[64] = "";
        memory_figure f;
        if (std::sscanf(line, "%63s rss_kb=%ld peak_kb=%ld", label, &f.rss_kb, &f.peak_kb) == 3)
            figures[label] = f;
    }
    EXPECT_EQ(pclose(out), 0) << "the driver's script failed";
    return figures;
}

TEST(long_play, two_thousand_number_box_trips_keep_memory_flat)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator holds on to freed memory, so resident figures say nothing here";
#endif
    const auto figures = long_play(2000);
    ASSERT_EQ(figures.size(), 3u);
    const memory_figure start = figures.at("start"), first = figures.at("trips=50"), all = figures.at("trips=2000");
    std::printf("resident / peak MB: start %ld / %ld, after 50 trips %ld / %ld, after 2000 trips %ld / %ld\n",
                start.rss_kb / 1024, start.peak_kb / 1024, first.rss_kb / 1024, first.peak_kb / 1024, all.rss_kb / 1024,
                all.peak_kb / 1024);
    EXPECT_LT(all.peak_kb, 200 * 1024);
    EXPECT_LE(all.peak_kb - first.peak_kb, 20 * 1024);
}

}  // namespace
