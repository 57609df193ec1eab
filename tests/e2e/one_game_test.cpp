// One game at a time in a folder of saves: a second start there says so and touches nothing, and
// the lock of a game that was killed is gone with it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "sim_run.h"
#include "sim_session.h"

namespace {

namespace fs = std::filesystem;

// Every file of the folder with its bytes, mode and time of last change.
std::map<std::string, std::string> snapshot(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        struct stat info {};
        ::lstat(e.path().c_str(), &info);
        files[e.path().filename().string()] = slurp(e.path().string()) + " mode " + std::to_string(info.st_mode) +
                                              " changed " + std::to_string(info.st_mtim.tv_sec) + "." +
                                              std::to_string(info.st_mtim.tv_nsec);
    }
    return files;
}

// A run of the driver whose script and output lie outside the save folder.
sim_result run_elsewhere(const std::string& save_dir, const std::string& script)
{
    return run_sim(script, fresh_save_dir("elsewhere"), "--save '" + save_dir + "'");
}

// The save folder as the message names it: the full path without the closing slash.
std::string named(const std::string& folder) { return folder.substr(0, folder.size() - 1); }

TEST(one_game, a_second_start_on_the_same_saves_says_so_and_changes_no_byte)
{
    const std::string saves = fresh_save_dir("one-game");
    std::ofstream(saves + "options.txt", std::ios::binary) << "0\r\n1\r\n1\r\n";
    std::ofstream(saves + "Quarm.txt", std::ios::binary) << "1\r\n0\r\n1\r\n0\r\nscene\r\n36\r\n\r\n\r\n\r\n35\r\n";
    sim_session first(saves);
    ASSERT_EQ(first.state()["screen"], "title") << first.errors();
    // A killed save's leftover, which a start that went on would clear away.
    std::ofstream(saves + "Quarm.txt.tmp-999999999", std::ios::binary) << "half";
    const auto before = snapshot(saves);

    const sim_result second = run_elsewhere(saves, "wait 100\nprint\n");
    EXPECT_EQ(second.status, 3) << second.err;
    EXPECT_EQ(second.out, "");
    EXPECT_NE(second.err.find("LH Demo is already running with the saves in " + named(saves) + "\n"), std::string::npos)
        << second.err;
    EXPECT_EQ(snapshot(saves), before);
    EXPECT_EQ(first.state()["screen"], "title") << "the first game plays on";
    EXPECT_EQ(first.finish(), 0);
    EXPECT_EQ(run_elsewhere(saves, "wait 100\n").status, 0) << "the folder is free once the first has ended";
}

TEST(one_game, the_lock_of_a_killed_game_never_blocks_the_next_start)
{
    const std::string saves = fresh_save_dir("killed");
    sim_session first(saves);
    ASSERT_EQ(first.state()["screen"], "title") << first.errors();
    first.kill_now();
    const sim_result next = run_elsewhere(saves, "wait 100\nprint\n");
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(next.out.rfind("screen=title", 0), 0u) << next.out;
}

TEST(one_game, a_link_planted_at_the_locks_name_ends_the_start_and_what_it_leads_to_keeps_its_bytes)
{
    const std::string saves = fresh_save_dir("lock-link"), outside = fresh_save_dir("outside") + "victim";
    std::ofstream(outside, std::ios::binary) << "mine";
    ::chmod(outside.c_str(), 0600);
    fs::create_symlink(outside, saves + "lhdemo.lock");
    const sim_result r = run_elsewhere(saves, "wait 100\n");
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("Unable to save to " + saves + "lhdemo.lock"), std::string::npos) << r.err;
    EXPECT_EQ(slurp(outside), "mine");
    struct stat info {};
    ::stat(outside.c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

}  // namespace
