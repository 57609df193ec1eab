// What a save leaves behind when the disk is full or the game is killed half-way.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>

#include "core/options_file.h"
#include "core/progress_file.h"
#include "core/state.h"
#include "core/world_records.h"
#include "games/hexagon/hexagon_file.h"
#include "games/hexagon/hexagon_state.h"
#include "platform/system/system.h"
#include "platform/system/textfile.h"
#include "support/game/game_fixture.h"

namespace {

namespace fs = std::filesystem;

// The names of the temporary files in a folder.
std::vector<std::string> temporaries(const std::string& folder)
{
    // Looks at the folder's top level only, and the order of the names is whatever the directory
    // gives.
    std::vector<std::string> found;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(".tmp-") != std::string::npos)
            found.push_back(e.path().filename().string());
    return found;
}

// One of two states of everything a save writes: options, Quarm's progress and his jigsaw.
void set_state(int k)
{
    // The two states differ in each of the three files, so an old file can't be mistaken for a new
    // one: piece 1 has x 10 in state 0 and 11 in state 1.
    app.slide_option = k % 2;
    app.sound_option = 1 - k % 2;
    app.music_option = k % 2;
    app.screen = k % 2 ? "menu" : "scene";
    app.scene_no = k % 2 ? 36 : 33;
    app.previous_scene = k % 2 ? 35 : 32;
    world.games[1].state = 1 + k % 2;
    world.games[1].wins = k % 2;
    hexagon.loaded = true;
    hexagon.group_counter = k % 2;
    for (int n = 1; n <= hexagon_piece_count; ++n) {
        hexagon.pieces[n].x = 10 * n + k % 2;
        hexagon.pieces[n].y = 5 * n;
        // An unlocked piece keeps the jigsaw unsolved; a solved one has its file removed instead
        // of written.
        hexagon.pieces[n].locked = 0;
        hexagon.draw_order[n] = k % 2 ? n : hexagon_piece_count + 1 - n;
    }
}

class save_safety : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        load_content_tables();
        app.player_icon.name = "Quarm";
    }
};

TEST_F(save_safety, a_start_removes_the_temporaries_of_killed_saves_and_nothing_else)
{
    // Whether a temporary goes depends on the process number in its name. If the ended process was
    // 4321, "Quarm.txt.tmp-4321" and "Quarm.txt.tmp-4321-2718281828" go, while
    // "options.txt.tmp-4321x" and "Quarm.txt.tmp-4321-" stay because the number's ending is
    // malformed.
    const std::string dead = std::to_string(ended_pid()), alive = std::to_string(::getpid());
    const std::vector<std::string> stale = {"options.txt.tmp-" + dead, "Quarm.txt.tmp-" + dead,
                                            "Kwiggle_hexagon2.txt.tmp-" + dead,
                                            "Quarm.txt.tmp-" + dead + "-2718281828"};  // a fresh name after a clash
    const std::vector<std::string> kept = {"options.txt",
                                           "options.txt.tmp-" + alive,  // a save still running
                                           "Quarm.txt.tmp-1",           // init runs for ever
                                           "notes.txt.tmp-" + dead,     // not the game's file
                                           "options.txt.tmp-" + dead + "x",
                                           "Quarm.txt.tmp-",
                                           "Quarm.txt.tmp-" + dead + "-",
                                           "Quarm.txt.tmp-" + alive + "-31415",
                                           "options.txt.tmp"};
    for (const std::string& name : stale)
        write_file(save_path(name), "half");
    for (const std::string& name : kept)
        write_file(save_path(name), "keep");
    remove_stale_temporaries();
    for (const std::string& name : stale)
        EXPECT_FALSE(fs::exists(save_path(name))) << name;
    for (const std::string& name : kept)
        EXPECT_EQ(read_file(save_path(name)), "keep") << name;
}

// `file` is the one that `save` writes, and the one its error message has to name.
struct saver_case {
    const char* name;
    const char* file;
    void (*save)();
};

std::ostream& operator<<(std::ostream& out, const saver_case& c) { return out << c.name; }

class full_disk : public save_safety, public ::testing::WithParamInterface<saver_case> {
protected:
    void TearDown() override
    {
        // The write limit is global to the process, and -1 switches it off. It must go even when a
        // test stops early, or the next test's saves would fail.
        platform::fail_writes_after(-1);
        if (!mounted.empty())
            ::umount2(mounted.c_str(), MNT_DETACH);
        save_safety::TearDown();
    }
    // Saves state 1 over state 0 with the disk full; the save must end the program naming the
    // file, leave no temporary file and the old file as it was.
    void expect_refused_save(const std::string& folder)
    {
        app.save_dir = folder;
        const std::string path = folder + GetParam().file, old = read_file(path);
        // With an empty old file, the comparison at the end would prove nothing.
        ASSERT_FALSE(old.empty());
        set_state(1);
        testing::internal::CaptureStderr();
        // A save that returns normally leaves -1 here and so fails the check for 3.
        int status = -1;
        try {
            GetParam().save();
        } catch (const platform::program_exit& e) {
            // The refused save ends the program by throwing, so the test can catch the exit status
            // and carry on to look at the folder.
            status = e.status;
        }
        const std::string err = testing::internal::GetCapturedStderr();
        // Writing works again from here on, which the next round of the byte loop needs for its
        // fresh save of state 0.
        platform::fail_writes_after(-1);
        EXPECT_EQ(status, 3);
        EXPECT_NE(err.find("Unable to save to " + path), std::string::npos) << err;
        EXPECT_EQ(read_file(path), old);
        EXPECT_TRUE(temporaries(folder).empty());
    }
    // Empty unless a test has mounted a file system, which TearDown then detaches.
    std::string mounted;
};

TEST_P(full_disk, a_write_failing_at_any_byte_leaves_the_old_file)
{
    set_state(0);
    GetParam().save();
    const size_t size = read_file(save_path(GetParam().file)).size();
    // The limit moves in steps of three to keep the test short: a file of 10 bytes is tried with
    // 0, 3, 6 and 9.
    for (size_t k = 0; k < size; k += 3) {
        // Each round starts from a newly saved state 0, so no round depends on what the one before
        // left.
        set_state(0);
        GetParam().save();
        platform::fail_writes_after(static_cast<long>(k));
        expect_refused_save(save_dir);
    }
}

TEST_P(full_disk, a_full_file_system_leaves_the_old_file)
{
    const std::string folder = save_path("small-disk") + "/";
    fs::create_directories(folder);
    // Mounting needs privileges that an ordinary user often lacks, hence a skip and not a failure.
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here (the failing write above stands in for it)";
    // Set only after the mount has succeeded, so TearDown never tries to detach a folder that
    // isn't a mount.
    mounted = folder;
    app.save_dir = folder;
    // The old file has to be in place before the disk fills up, as there would be no room for it
    // afterwards.
    set_state(0);
    GetParam().save();
    // Fill what is left.
    {
        std::ofstream filler(folder + "filler", std::ios::binary);
        const std::string block(4096, 'x');
        // The flush sends each block to the file system at once, so a full disk ends the loop
        // instead of hiding in the stream's buffer. At 4096 bytes a block, no more than four fit
        // in the 16k.
        while (filler.write(block.data(), block.size()) && filler.flush()) {}
    }
    expect_refused_save(folder);
}

INSTANTIATE_TEST_SUITE_P(savers, full_disk,
                         ::testing::Values(saver_case{"options", "options.txt", save_options},
                                           saver_case{"progress", "Quarm.txt", save_progress},
                                           saver_case{"jigsaw", "Quarm_hexagon2.txt", save_hexagon}));

}  // namespace
