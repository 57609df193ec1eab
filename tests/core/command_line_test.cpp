/*
 * Runs parse_command_line over a table of argument lists, comparing the error text and, for
 * accepted lines, the folders and flags. A separate test checks that the help text opens with the
 * usage line and mentions the options.
 */
#include <gtest/gtest.h>

#include "core/command_line.h"

namespace {

// When error is not empty the other expected fields are not compared, so rows that expect an error
// leave them blank.
struct line_case {
    const char* what;
    std::vector<std::string> args;
    std::string data_dir, save_dir;
    bool help, version;
    std::string error;
};

// Test names say the case.
void PrintTo(const line_case& c, std::ostream* os) { *os << c.what; }

class command_line : public ::testing::TestWithParam<line_case> {};

TEST_P(command_line, reads_the_arguments)
{
    const line_case& c = GetParam();
    const command_line_type got = parse_command_line(c.args);
    EXPECT_EQ(got.error, c.error) << c.what;
    // A refused line promises only its error text; what the parser had filled in before the fault
    // is left open.
    if (c.error.empty()) {
        EXPECT_EQ(got.data_dir, c.data_dir) << c.what;
        EXPECT_EQ(got.save_dir, c.save_dir) << c.what;
        EXPECT_EQ(got.help, c.help) << c.what;
        EXPECT_EQ(got.version, c.version) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    cases, command_line,
    ::testing::Values(
        line_case{"nothing", {}, "", "", false, false, ""},
        line_case{"both folders, each given a trailing slash once",
                  {"--save", "/tmp/s", "--data", "/opt/game/"},
                  "/opt/game/",
                  "/tmp/s/",
                  false,
                  false,
                  ""},
        line_case{"help and version", {"--version", "--help"}, "", "", true, true, ""},
        line_case{"an unknown option", {"--fullscreen"}, "", "", false, false, "unknown argument '--fullscreen'"},
        line_case{"a stray word", {"--data", "d", "extra"}, "", "", false, false, "unknown argument 'extra'"},
        line_case{"a folder missing at the end", {"--save"}, "", "", false, false, "--save needs a folder"},
        line_case{"an empty folder", {"--data", ""}, "", "", false, false, "--data needs a folder"}));

TEST(command_line_help, names_every_option_under_the_usage_line)
{
    const std::string help = help_text();
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix.
    EXPECT_EQ(help.rfind(usage_line, 0), 0u);
    for (const char* option : {"--data DIR", "--save DIR", "--help", "--version", ".local/share/lhdemo"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
