// The reviewers' screenshot tour runs through every screen to its end and leaves its pictures.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "sim_run.h"

namespace {

TEST(tour, runs_through_every_screen_and_writes_its_shots)
{
    const std::string dir = fresh_save_dir("tour");
    // The shell changes into the fresh folder first, so that files written under relative names,
    // tour.err among them, land where the checks below look.
    const std::string cmd = "cd '" + dir + "' && '" + LHDEMO_SIM + "' --data '" LHDEMO_GAME_DIR "' --save '" + dir +
                            "' '" LHDEMO_SOURCE_DIR "/tools/sim/tours/tour.sim' 2> tour.err";
    const int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0) << slurp(dir + "tour.err");
    int shots = 0;
    // Pictures of 10000 bytes or less are not counted, so a shot that came out nearly empty makes
    // the total fall short of 26.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".png" && std::filesystem::file_size(entry.path()) > 10000)
            ++shots;
    EXPECT_EQ(shots, 26);
}

}  // namespace
