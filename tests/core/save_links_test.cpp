// Someone else who may write in the save folder (a shared folder given with --save) plants links at
// the names the game writes, renames and removes: whatever the links lead to keeps its bytes and
// its mode, and the saves land in the folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "core/options_file.h"
#include "core/progress_file.h"
#include "core/state.h"
#include "core/world_records.h"
#include "games/hexagon/hexagon_file.h"
#include "games/hexagon/hexagon_state.h"
#include "support/game/game_fixture.h"

namespace {

namespace fs = std::filesystem;

// Under the common umask of 022 a save file comes out as 0644, so a save that changed the mode
// through a link would show up against this 0600.
constexpr mode_t outside_mode = 0600;
const std::string outside_bytes = "export SECRET=1\r\nline two\r\nline three\r\n";

// A jigsaw under way, so that a save writes Quarm's jigsaw file too.
void start_jigsaw(int locked)
{
    hexagon.loaded = true;
    // Pieces and their drawing order count from 1. The `locked` value goes to every piece alike: 0
    // leaves a jigsaw that gets written, 1 a solved one whose file is removed.
    for (int n = 1; n <= hexagon_piece_count; ++n) {
        hexagon.pieces[n].x = 10 * n;
        hexagon.pieces[n].y = 5 * n;
        hexagon.pieces[n].locked = locked;
        hexagon.draw_order[n] = n;
    }
}

// lstat looks at the name itself, so a link is reported as a link and fails S_ISREG. A missing
// file gives 0, which fails it too. The file type bits are still in the result, so callers that
// compare permissions mask with 07777.
mode_t mode_of(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

// The outside file lives in a temporary folder of its own, away from the save folder, so a test
// can tell a write that went through a link from one that landed beside it.
class save_links : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        load_content_tables();
        app.player_icon.name = "Quarm";
        outside_dir = make_temp_dir("lhdemo-outside");
        outside = outside_dir + "victim.txt";
        write_file(outside, outside_bytes);
        ::chmod(outside.c_str(), outside_mode);
    }
    void TearDown() override
    {
        fs::remove_all(outside_dir);
        game_test::TearDown();
    }
    // A link in the save folder, at `name`, to the outside file.
    void plant(const std::string& name) { fs::create_symlink(outside, save_path(name)); }
    void expect_outside_untouched()
    {
        EXPECT_EQ(read_file(outside), outside_bytes);
        EXPECT_EQ(mode_of(outside) & 07777, outside_mode);
    }
    std::string outside_dir, outside;
};

struct planted_case {
    const char* what;
    std::string name;  // "<pid>" stands for this process's number
};

std::ostream& operator<<(std::ostream& out, const planted_case& c) { return out << c.what; }

class planted_link : public save_links, public ::testing::WithParamInterface<planted_case> {};

TEST_P(planted_link, the_saves_land_in_the_folder_and_the_link_leads_nowhere_new)
{
    // The parameter table holds fixed text, so the process number goes in here: with process 4321,
    // "options.txt.tmp-<pid>" becomes "options.txt.tmp-4321". The 5 is the length of "<pid>";
    // names without it stay as they are.
    std::string name = GetParam().name;
    if (const size_t at = name.find("<pid>"); at != std::string::npos)
        name.replace(at, 5, std::to_string(::getpid()));
    plant(name);
    app.slide_option = 0;
    app.scene_no = 36;
    start_jigsaw(0);
    save_options();
    save_progress();
    expect_outside_untouched();
    // An untouched outside file alone would also be the result of a save that wrote nothing, so
    // the three files must exist here as regular files and hold the new values.
    for (const char* file : {"options.txt", "Quarm.txt", "Quarm_hexagon2.txt"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(S_ISREG(mode_of(save_path(file)))) << "a file of the folder's own, not a link";
    }
    // The leading 0 is the slide_option set above; the other two options are still 1.
    EXPECT_EQ(read_file(save_path("options.txt")), "0\r\n1\r\n1\r\n");
    EXPECT_NE(read_file(save_path("Quarm.txt")).find("\r\n36\r\n"), std::string::npos);
    // Nine characters reach just past the 10, which is the x of piece 1 (10 * 1).
    EXPECT_EQ(read_file(save_path("Quarm_hexagon2.txt")).substr(0, 9), "0\r\n0\r\n10\r");
}

INSTANTIATE_TEST_SUITE_P(names, planted_link,
                         ::testing::Values(planted_case{"the options", "options.txt"},
                                           planted_case{"the options' temporary file", "options.txt.tmp-<pid>"},
                                           planted_case{"the progress file", "Quarm.txt"},
                                           planted_case{"the progress file's temporary file", "Quarm.txt.tmp-<pid>"},
                                           planted_case{"the jigsaw's file", "Quarm_hexagon2.txt"},
                                           planted_case{"the jigsaw's temporary file",
                                                        "Quarm_hexagon2.txt.tmp-<pid>"}));

TEST_F(save_links, the_solved_jigsaw_removes_the_link_not_what_it_leads_to)
{
    plant("Quarm_hexagon2.txt");
    start_jigsaw(1);
    save_progress();
    expect_outside_untouched();
    // symlink_status asks about the link itself, so a link left behind is noticed even if its
    // target were gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(save_path("Quarm_hexagon2.txt"))));
}

TEST_F(save_links, the_start_clears_a_stale_temporary_link_not_what_it_leads_to)
{
    // The name needs the number of a process that has ended, since the temporary of a running one
    // is kept.
    const std::string name = "Quarm.txt.tmp-" + std::to_string(ended_pid());
    plant(name);
    remove_stale_temporaries();
    expect_outside_untouched();
    EXPECT_FALSE(fs::exists(fs::symlink_status(save_path(name))));
}

TEST_F(save_links, a_linked_save_is_read_as_no_save_and_nothing_of_it_is_written_back)
{
    // Lines 5 to 9 of a progress file are kept as read and written again by the next save.
    write_file(outside, "1\r\n1\r\n2\r\n1\r\nscene\r\n6\r\nsecret-a\r\nsecret-b\r\nsecret-c\r\n5\r\n");
    plant("Quarm.txt");
    plant("options.txt");
    load_options();
    load_progress();
    // Reading through the link would have brought in scene 6 from the sixth line; 33 is where a
    // player without a save stands.
    EXPECT_EQ(app.new_player, 1) << "no progress came in";
    EXPECT_EQ(app.scene_no, 33);
    save_options();
    save_progress();
    const std::string saved = read_file(save_path("Quarm.txt"));
    EXPECT_EQ(saved.find("secret"), std::string::npos) << saved;
    EXPECT_EQ(read_file(save_path("options.txt")), "1\r\n1\r\n1\r\n");
}

// `files` is the permission each save file must end up with under that umask.
struct umask_case {
    mode_t umask;
    mode_t files;
};

std::ostream& operator<<(std::ostream& out, const umask_case& c) { return out << "umask 0" << std::oct << c.umask; }

// The umask belongs to the whole process, so it is put back after each test, or later tests would
// create their files under this one's.
class save_modes : public save_links, public ::testing::WithParamInterface<umask_case> {
protected:
    void TearDown() override
    {
        ::umask(kept);
        save_links::TearDown();
    }
    // umask can only be read by setting it, so this call both stores the old value and puts 022 in
    // force. It runs when the fixture is constructed, before SetUp creates any files.
    mode_t kept = ::umask(022);
};

TEST_P(save_modes, files_are_the_players_to_write_and_others_read_them_only_as_the_umask_allows)
{
    ::umask(GetParam().umask);
    start_jigsaw(0);
    save_options();
    save_progress();
    for (const char* file : {"options.txt", "Quarm.txt", "Quarm_hexagon2.txt"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(mode_of(save_path(file)) & 07777, GetParam().files);
    }
}

// An empty umask still gives 0644, so group and others never get write permission from it; 077
// takes their read permission away too, 0644 & ~077 = 0600.
INSTANTIATE_TEST_SUITE_P(umasks, save_modes,
                         ::testing::Values(umask_case{000, 0644}, umask_case{022, 0644}, umask_case{077, 0600}));

}  // namespace
