/*
 * Checks which folder the game reads its content from and which it writes its saves to. Each case
 * gives a command line and a set of facts about the run (working folder, program folder,
 * environment, home). These go through parse_command_line and choose_folders, and the resulting
 * paths and error text are compared. The content folders really exist on disk under a temporary
 * root, while the environment is passed in as plain values, so no case depends on the machine's
 * own settings.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/folders.h"
#include "support/game/game_fixture.h"

namespace {

// Folders laid out as on disk: a build folder with content, an install prefix with content
// under share/lhdemo, one laid out as Debian's games (usr/games, usr/share/games/lhdemo), and a
// folder without any.
class folders : public ::testing::Test {
protected:
    // Runs anew before each case, so every case finds the same tree and none sees what another
    // left.
    void SetUp() override
    {
        root = make_temp_dir("lhdemo-folders");
        // Paths are made by plain joining, so root must end in a slash. Each of the three content
        // folders gets an images folder with a pointer picture in it, which the other folders
        // don't have.
        for (const std::string& content :
             {root + "build/game/", root + "prefix/share/lhdemo/", root + "debian/usr/share/games/lhdemo/"}) {
            std::filesystem::create_directories(content + "images");
            write_file(content + "images/pointer.bmp", "BM");
        }
        // The program folders must exist although they hold nothing: a path such as
        // prefix/bin/../share/lhdemo can only be followed on disk if bin is there.
        std::filesystem::create_directories(root + "prefix/bin");
        std::filesystem::create_directories(root + "debian/usr/games");
        std::filesystem::create_directories(root + "empty");
    }
    // Takes the whole tree away, including whatever a case may have added to it.
    void TearDown() override { std::filesystem::remove_all(root); }
    std::string root;
};

// The cases fill this by position, so a new field belongs at the end, with a default, or every
// case shifts. The defaults describe an ordinary install with a home folder, and a case spells
// them out only where it differs or needs a later field.
struct folder_case {
    const char* what;
    // The options alone, without the program's name in front.
    std::vector<std::string> args;
    // Relative to the test's root: working folder, program folder; then the environment.
    std::string working, program, xdg_data_home, home;
    // An empty save_dir means that no folder is expected, which goes together with a text in
    // error.
    std::string data_dir, save_dir;             // relative to the root unless absolute or empty
    std::string installed = "../share/lhdemo";  // the install's content seen from its program
    std::string passwd_home = "home";           // the home in the password database
    // Compared word for word, so a change to the message must be made here too.
    std::string error = "";                     // why there is no folder for the saves
};

// Test names say the case.
void PrintTo(const folder_case& c, std::ostream* os) { *os << c.what; }

// Joins the tree on disk with the list of cases: SetUp and root come from folders, GetParam from
// the interface.
class folder_choice : public folders, public ::testing::WithParamInterface<folder_case> {};

// Puts a case's short path under the temporary root. An empty path stays empty, so an unset HOME
// is not mistaken for the root itself, and an absolute one such as /opt/d/ is left alone.
std::string under(const std::string& root, const std::string& path)
{
    return path.empty() || path.front() == '/' ? path : root + path;
}

TEST_P(folder_choice, reads_and_writes_where_the_run_expects)
{
    const folder_case& c = GetParam();
    // Filled by position, in the order of folder_facts. XDG_DATA_HOME goes in as the case has it:
    // put under the root, the relative "xdg" would become absolute and the case that ignores it
    // would test nothing. The install's content path also stays relative, since it is seen from
    // the program folder.
    const folder_facts facts{
        under(root, c.working),    under(root, c.program), c.xdg_data_home, under(root, c.home), c.installed,
        under(root, c.passwd_home)};
    const folders_type got = choose_folders(parse_command_line(c.args), facts);
    // Paths are compared as text, so the result must be tidied: prefix/bin/ with ../share/lhdemo
    // has to come out as prefix/share/lhdemo/, with the slash at the end.
    EXPECT_EQ(got.data_dir, under(root, c.data_dir)) << c.what;
    // The saves' folder need not exist yet: SetUp makes no home folder, and still
    // home/.local/share/lhdemo/ is expected.
    EXPECT_EQ(got.save_dir, under(root, c.save_dir)) << c.what;
    EXPECT_EQ(got.error, c.error) << c.what;
}

// Together the cases fix the order of choice. For content: --data, then a working folder with
// content, then the program's own folder, then the install's folder. For saves: --save, then a
// build folder the game was started in, then an absolute XDG_DATA_HOME, then HOME, then the
// password database's home. A build's program started from elsewhere reads its own folder but
// still saves in the user's. With nothing left, the saves' folder is empty and the error is set.
INSTANTIATE_TEST_SUITE_P(
    cases, folder_choice,
    ::testing::Values(folder_case{"the build folder as the working folder: read and written as it is",
                                  {},
                                  "build/game/",
                                  "prefix/bin/",
                                  "",
                                  "home",
                                  "build/game/",
                                  "build/game/"},
                      folder_case{"installed, started elsewhere: the prefix's content, the user's data folder",
                                  {},
                                  "empty/",
                                  "prefix/bin/",
                                  "",
                                  "home",
                                  "prefix/share/lhdemo/",
                                  "home/.local/share/lhdemo/"},
                      folder_case{"installed as Debian's games: the content in share/games beside games/",
                                  {},
                                  "empty/",
                                  "debian/usr/games/",
                                  "",
                                  "home",
                                  "debian/usr/share/games/lhdemo/",
                                  "home/.local/share/lhdemo/",
                                  "../share/games/lhdemo"},
                      folder_case{"XDG_DATA_HOME set",
                                  {},
                                  "empty/",
                                  "prefix/bin/",
                                  "/var/xdg",
                                  "home",
                                  "prefix/share/lhdemo/",
                                  "/var/xdg/lhdemo/"},
                      folder_case{"a relative XDG_DATA_HOME is ignored",
                                  {},
                                  "empty/",
                                  "prefix/bin/",
                                  "xdg",
                                  "home",
                                  "prefix/share/lhdemo/",
                                  "home/.local/share/lhdemo/"},
                      folder_case{"a build's program started from elsewhere reads its own folder",
                                  {},
                                  "empty/",
                                  "build/game/",
                                  "",
                                  "home",
                                  "build/game/",
                                  "home/.local/share/lhdemo/"},
                      folder_case{"no content anywhere: the prefix's folder is the one reported missing",
                                  {},
                                  "empty/",
                                  "empty/",
                                  "",
                                  "home",
                                  "share/lhdemo/",
                                  "home/.local/share/lhdemo/"},
                      folder_case{"the command line overrides both",
                                  {"--data", "/opt/d", "--save", "/opt/s"},
                                  "build/game/",
                                  "prefix/bin/",
                                  "",
                                  "home",
                                  "/opt/d/",
                                  "/opt/s/"},
                      folder_case{"--data alone keeps the usual saves",
                                  {"--data", "/opt/d"},
                                  "empty/",
                                  "prefix/bin/",
                                  "",
                                  "home",
                                  "/opt/d/",
                                  "home/.local/share/lhdemo/"},
                      folder_case{"HOME unset: the home the password database names",
                                  {},
                                  "empty/",
                                  "prefix/bin/",
                                  "",
                                  "",
                                  "prefix/share/lhdemo/",
                                  "passwd/.local/share/lhdemo/",
                                  "../share/lhdemo",
                                  "passwd"},
                      folder_case{"no home anywhere: no folder for the saves, never the working folder",
                                  {},
                                  "empty/",
                                  "prefix/bin/",
                                  "",
                                  "",
                                  "prefix/share/lhdemo/",
                                  "",
                                  "../share/lhdemo",
                                  "",
                                  "Can't find a folder for the saves (set HOME or use --save DIR)"},
                      folder_case{"no home, but --save names the folder",
                                  {"--save", "/opt/s"},
                                  "empty/",
                                  "prefix/bin/",
                                  "",
                                  "",
                                  "prefix/share/lhdemo/",
                                  "/opt/s/",
                                  "../share/lhdemo",
                                  ""},
                      folder_case{"no home, in a build folder: read and written as it is",
                                  {},
                                  "build/game/",
                                  "prefix/bin/",
                                  "",
                                  "",
                                  "build/game/",
                                  "build/game/",
                                  "../share/lhdemo",
                                  ""}));

}  // namespace
