/*
 * Runs the driver as a separate process on short scripts and checks what it leaves behind: exit
 * status, output, error text and files. The status tells how a run ended: 0 at the end of the
 * script, 1 for a failed expect, 2 for a bad script or command line, 3 for a fatal error of the
 * game. Scripts go through run_sim, while the last two tests build their own shell commands to
 * choose the arguments.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <ostream>

#include "sim_run.h"
#include "support/places.h"

namespace {

TEST(driver, runs_the_quit_confirmation_script)
{
    const std::string dir = fresh_save_dir("driver");
    const point stay = middle(quit_stay_area), leave = middle(quit_leave_area);
    const sim_result r = run_sim(R"(# open the quit confirmation, look, stay, ask for the version, quit
wait 200
key escape
shot )" + dir + "quit.png\nmove " + std::to_string(stay.x) +
                                     " " + std::to_string(stay.y) + R"(
click left
key x
print
expect status LH Demo 1.4 from www.example.org/lhdemo
key escape
move )" + std::to_string(leave.x) + " " +
                                     std::to_string(leave.y) + R"(
click left
print
)",
                                 dir);
    EXPECT_EQ(r.status, 0) << r.err;
    // The first print gives the state line; the second comes after the game has quit and is
    // answered with "ended".
    EXPECT_EQ(
        r.out,
        "screen=title scene=0 game= puzzle= menu_return=scene status=\"LH Demo 1.4 from www.example.org/lhdemo\"\n"
        "ended\n");
    EXPECT_TRUE(std::filesystem::exists(dir + "quit.png"));
    EXPECT_EQ(slurp(dir + "options.txt"), "1\r\n1\r\n1\r\n");
}

struct exit_case {
    const char* what;
    const char* script;
    int status;
    // Searched for within the error text, so an empty string matches any output and leaves only
    // the status to check.
    const char* err;
};

// GoogleTest prints a failing parameter through this operator; without it the struct would appear
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const exit_case& c) { return out << c.what; }

class driver_exit : public ::testing::TestWithParam<exit_case> {};

TEST_P(driver_exit, reports_how_the_run_ended)
{
    const exit_case& c = GetParam();
    const sim_result r = run_sim(c.script, fresh_save_dir("exit"));
    EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.what << "\n" << r.err;
}

INSTANTIATE_TEST_SUITE_P(cases, driver_exit,
                         ::testing::Values(exit_case{"the end of the script", "wait 40\n# done\n", 0, ""},
                                           exit_case{"a failed expect", "wait 40\nexpect screen menu\n", 1, "line 2"},
                                           exit_case{"an unknown command", "wait 40\n\nfly 3\n", 2, "line 3"},
                                           exit_case{"a bad number", "move 10 ten\n", 2, "line 1"},
                                           exit_case{"an unknown key", "key hyperspace\n", 2, "line 1"},
                                           exit_case{"a press of no button", "wait 40\npress middle\n", 2, "line 2"},
                                           exit_case{"an unknown state name", "expect colour blue\n", 2, "line 1"}));

TEST(driver, a_fatal_error_of_the_game_exits_with_3_and_its_message)
{
    const std::string empty = fresh_save_dir("nodata");
    const std::string cmd_dir = fresh_save_dir("fatal");
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the driver starts.
    std::ofstream(cmd_dir + "s.sim") << "wait 100\n";
    const std::string cmd = std::string("'") + LHDEMO_SIM + "' --data '" + empty + "' --save '" + cmd_dir + "' '" +
                            cmd_dir + "s.sim' 2> '" + cmd_dir + "err'";
    // system returns a wait status, not the exit code: on Linux an exit with 3 arrives as 768, and
    // WEXITSTATUS turns it back into 3.
    const int raw = std::system(cmd.c_str());
    EXPECT_EQ(WEXITSTATUS(raw), 3);
    EXPECT_NE(slurp(cmd_dir + "err").find("Can't find " + empty + "images/pointer.bmp"), std::string::npos);
}

TEST(driver, bad_command_lines_exit_with_2)
{
    // The option is given without its value.
    const int raw = std::system((std::string("'") + LHDEMO_SIM + "' --seed 2>/dev/null").c_str());
    EXPECT_EQ(WEXITSTATUS(raw), 2);
}

}  // namespace
