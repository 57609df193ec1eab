/*
 * Runs the argument parser over a table of cases, then holds the help text and the manual page to
 * each other. The parser's result is compared field by field with the row's expectations. For the
 * documents, the option lines of the help text and the tags of the manual page are both reduced to
 * a set of strings by the same function, so order and layout don't matter, but a missing or extra
 * option or argument name does.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "core/command_line.h"
#include "core/state.h"

namespace {

struct line_case {
    const char* what;
    std::vector<std::string> args;
    std::string data_dir, save_dir;
    bool help, version;
    // Empty means the arguments must parse; otherwise it is the exact message expected.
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
    // After an expected error only the message counts: the folders and flags in such rows are
    // fillers and are not compared.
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
        line_case{"-h is --help", {"-h"}, "", "", true, false, ""},
        line_case{"no other short option", {"-v"}, "", "", false, false, "unknown argument '-v'"},
        line_case{"an unknown option", {"--fullscreen"}, "", "", false, false, "unknown argument '--fullscreen'"},
        line_case{"a stray word", {"--data", "d", "extra"}, "", "", false, false, "unknown argument 'extra'"},
        line_case{"a folder missing at the end", {"--save"}, "", "", false, false, "--save needs a folder"},
        line_case{"an empty folder", {"--data", ""}, "", "", false, false, "--data needs a folder"}));

TEST(command_line_help, names_every_option_under_the_usage_line)
{
    const std::string help = help_text();
    // Searching backwards from position 0 can match only there, so this means "starts with".
    EXPECT_EQ(help.rfind(usage_line, 0), 0u);
    for (const char* option : {"--data DIR", "--save DIR", "-h, --help", "--version", ".local/share/lhdemo"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

// Each option as its text names it, with its argument: "--data DIR", "-h", "--help".
std::set<std::string> options_of(const std::vector<std::string>& tags)
{
    std::set<std::string> options;
    // Group 1 is the option, group 2 an upper-case argument after spaces. "-h, --help" yields two
    // entries, "--data DIR" one. A digit or inner hyphen would cut a name short.
    static const std::regex option(R"((--?[a-z]+)(?: +([A-Z]+))?)");
    for (const std::string& tag : tags)
        for (std::sregex_iterator i(tag.begin(), tag.end(), option), end; i != end; ++i)
            options.insert((*i)[1].str() + ((*i)[2].matched ? " " + (*i)[2].str() : ""));
    return options;
}

// The tag of every option paragraph of the manual page's OPTIONS section, as plain text.
std::vector<std::string> man_page_option_tags(const std::string& page)
{
    std::vector<std::string> tags;
    std::istringstream lines(page);
    std::string line;
    bool in_options = false, tag_next = false;
    while (std::getline(lines, line)) {
        if (line.rfind(".SH", 0) == 0) {
            // Any other section heading ends the collecting.
            in_options = line == ".SH OPTIONS";
        } else if (in_options && line == ".TP") {
            tag_next = true;
        } else if (tag_next) {
            tag_next = false;
            // Removes a leading macro, font escapes and quotes, then turns \- into a plain hyphen:
            // "\fB\-\-data\fR \fIDIR\fR" becomes "--data DIR".
            line = std::regex_replace(line, std::regex(R"(^\.[A-Z]+ |\\f[BIRP]|")"), "");
            tags.push_back(std::regex_replace(line, std::regex(R"(\\-)"), "-"));
        }
    }
    return tags;
}

std::string man_page()
{
    // If the file can't be opened the page comes back empty, and the tests that read it fail on
    // their comparisons.
    std::ifstream in(LHDEMO_MAN_PAGE);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(command_line_help, the_manual_page_names_the_options_of_help_and_no_others)
{
    std::vector<std::string> help_tags;
    std::istringstream lines(help_text());
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind("  -", 0) == 0)
            help_tags.push_back(line.substr(0, line.find("   ")));
    const std::set<std::string> from_help = options_of(help_tags);
    // Two empty sets would compare equal and prove nothing.
    ASSERT_FALSE(from_help.empty());
    EXPECT_EQ(options_of(man_page_option_tags(man_page())), from_help);
}

TEST(command_line_help, the_manual_page_is_of_this_version)
{
    const std::string page = man_page();
    const std::string title = page.substr(0, page.find('\n'));
    // The closing quote keeps a version from matching as the start of a longer one.
    EXPECT_NE(title.find("\"" + std::string(window_title) + " " + app_state{}.app_version + "\""), std::string::npos)
        << title;
}

}  // namespace
