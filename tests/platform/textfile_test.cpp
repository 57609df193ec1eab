/*
 * Checks text files and number parsing, the files as real ones in a temporary folder. The tests
 * write raw bytes and read them back as lines, or write lines and compare the raw bytes, so that
 * reader and writer are checked apart as well as together. Written text goes to a temporary file
 * beside the target and takes the target's name when close_file succeeds; several tests count the
 * folder's entries to show that nothing else is left. The last suite feeds short strings to
 * parse_number, with no file involved.
 */
#include "platform/system/textfile.h"

#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <ostream>

#include "platform/fixtures.h"

namespace {

using fixtures::read_bytes;
using fixtures::temp_folder;
using fixtures::write_bytes;

// A file's raw bytes and the lines a reader must get from them. bytes is a std::string so that it
// can hold a zero byte.
struct read_case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;  // read one after another, then more past the end
};

std::ostream& operator<<(std::ostream& out, const read_case& c) { return out << c.name; }

class reading : public testing::TestWithParam<read_case> {};

TEST_P(reading, gives_the_lines_and_empty_ones_past_the_end)
{
    temp_folder folder;
    std::string path = folder.file("in.txt");
    write_bytes(path, GetParam().bytes);
    platform::text_file f;
    ASSERT_TRUE(platform::open_for_reading(f, path));
    for (const std::string& expected : GetParam().lines)
        EXPECT_EQ(platform::read_line(f), expected);
    // For the empty file the loop above does not run, so the end must be reported before the first
    // read.
    EXPECT_TRUE(platform::end_of_file(f));
    EXPECT_EQ(platform::read_line(f), "");
    EXPECT_EQ(platform::read_line(f), "");
    EXPECT_TRUE(platform::close_file(f));
}

// The explicit length 7 keeps the bytes after the zero, where a plain literal would be cut to
// "ab". In "a\rb\r\r\n\r\n" the carriage returns vanish and the two line feeds end the lines "ab"
// and "".
INSTANTIATE_TEST_SUITE_P(text_files, reading,
                         testing::Values(read_case{"crlf", "1\r\n0\r\n", {"1", "0"}},
                                         read_case{"bare_lf", "ab\ncd\n", {"ab", "cd"}},
                                         read_case{"missing_last_line_end", "ab\r\ncd", {"ab", "cd"}},
                                         read_case{"zero_byte_ends_a_line", std::string("ab\0cd\r\n", 7), {"ab", "cd"}},
                                         read_case{"carriage_returns_anywhere_dropped", "a\rb\r\r\n\r\n", {"ab", ""}},
                                         read_case{"empty_file", "", {}},
                                         read_case{"high_bytes_kept", "\xE9t\xE9\r\n", {"\xE9t\xE9"}}));

TEST(text_files, end_of_file_only_after_the_last_byte)
{
    temp_folder folder;
    std::string path = folder.file("in.txt");
    write_bytes(path, "a\r\nb\r\n");
    platform::text_file f;
    ASSERT_TRUE(platform::open_for_reading(f, path));
    EXPECT_FALSE(platform::end_of_file(f));
    EXPECT_EQ(platform::read_line(f), "a");
    EXPECT_FALSE(platform::end_of_file(f));
    EXPECT_EQ(platform::read_line(f), "b");
    // The final line end belongs to the last line, so no empty third line follows it.
    EXPECT_TRUE(platform::end_of_file(f));
}

TEST(text_files, missing_file_and_folder_do_not_open_for_reading)
{
    temp_folder folder;
    platform::text_file f;
    EXPECT_FALSE(platform::open_for_reading(f, folder.file("none.txt")));
    // A folder exists but is no text file: it must neither open nor count as existing.
    EXPECT_FALSE(platform::open_for_reading(f, folder.path.string()));
    // f is still closed after two failed opens, and reading from it gives an empty line.
    EXPECT_EQ(platform::read_line(f), "");
    EXPECT_FALSE(platform::file_exists(folder.file("none.txt")));
    EXPECT_FALSE(platform::file_exists(folder.path.string()));
}

TEST(text_files, writer_ends_lines_with_crlf_and_leaves_no_temporary)
{
    temp_folder folder;
    std::string path = folder.file("out.txt");
    platform::text_file f;
    ASSERT_TRUE(platform::open_for_writing(f, path));
    platform::write_line(f, "a");
    platform::write_line(f, "b");
    EXPECT_FALSE(platform::file_exists(path));  // nothing in place until closed
    EXPECT_TRUE(platform::close_file(f));
    EXPECT_EQ(read_bytes(path), "a\r\nb\r\n");
    // One entry: out.txt itself. A default directory_iterator marks the end, so the distance is
    // the number of entries.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
}

TEST(text_files, written_bytes_read_back_unchanged)
{
    temp_folder folder;
    std::string path = folder.file("out.txt");
    const std::vector<std::string> lines{"", "\xFF\x01 x", "scene"};
    platform::text_file w;
    ASSERT_TRUE(platform::open_for_writing(w, path));
    for (const auto& line : lines)
        platform::write_line(w, line);
    ASSERT_TRUE(platform::close_file(w));
    platform::text_file r;
    ASSERT_TRUE(platform::open_for_reading(r, path));
    for (const auto& line : lines)
        EXPECT_EQ(platform::read_line(r), line);
    EXPECT_TRUE(platform::end_of_file(r));
}

TEST(text_files, rewrite_replaces_the_old_content_whole)
{
    temp_folder folder;
    std::string path = folder.file("out.txt");
    // The old content is longer than the new, so writing over it in place without cutting it short
    // would leave a tail.
    write_bytes(path, "old\r\nlonger old content\r\n");
    platform::text_file f;
    ASSERT_TRUE(platform::open_for_writing(f, path));
    platform::write_line(f, "new");
    ASSERT_TRUE(platform::close_file(f));
    EXPECT_EQ(read_bytes(path), "new\r\n");
}

TEST(text_files, abandoned_write_keeps_the_old_file)
{
    temp_folder folder;
    std::string path = folder.file("out.txt");
    write_bytes(path, "old\r\n");
    {
        // The inner scope ends f without close_file, which must drop the temporary and leave the
        // target as it was.
        platform::text_file f;
        ASSERT_TRUE(platform::open_for_writing(f, path));
        platform::write_line(f, "new");
    }
    EXPECT_EQ(read_bytes(path), "old\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
}

TEST(text_files, something_at_the_temporarys_name_is_left_alone_and_the_save_takes_a_fresh_name)
{
    temp_folder folder;
    // The name the writer tries first: the target's name, ".tmp-" and the process number.
    const std::string path = folder.file("out.txt"), taken = path + ".tmp-" + std::to_string(::getpid());
    write_bytes(path, "old\r\n");
    // A folder already standing where the temporary file would go.
    std::filesystem::create_directory(taken);
    write_bytes(taken + "/inside", "kept");
    platform::text_file f;
    ASSERT_TRUE(platform::open_for_writing(f, path));
    platform::write_line(f, "new");
    EXPECT_TRUE(platform::close_file(f));
    EXPECT_EQ(read_bytes(path), "new\r\n");
    EXPECT_EQ(read_bytes(taken + "/inside"), "kept");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 2) << "no temporary left";
}

TEST(text_files, folder_missing_or_read_only_makes_opening_for_writing_fail)
{
    temp_folder folder;
    platform::text_file f;
    EXPECT_FALSE(platform::open_for_writing(f, folder.file("missing/out.txt")));
    write_bytes(folder.file("plain"), "x");
    EXPECT_FALSE(platform::open_for_writing(f, folder.file("plain/out.txt")));
    // Permission bits do not stop root, so the check below would fail there through no fault of
    // the writer.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    std::filesystem::permissions(folder.path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(platform::open_for_writing(f, folder.file("out.txt")));
}

TEST(text_files, failed_write_makes_close_fail_and_keeps_the_old_file)
{
    temp_folder folder;
    std::string path = folder.file("out.txt");
    write_bytes(path, "old\r\n");
    platform::text_file f;
    ASSERT_TRUE(platform::open_for_writing(f, path));
    // A file size limit makes the writes fail the way a full disk does.
    rlimit old_limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default; ignored, it lets
    // the write fail with an error instead.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = old_limit;
    // The hard limit stays as it was, so the process may raise the soft one again without
    // privileges.
    tiny.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    // 65536 bytes, far over the limit of 8. The test takes no result from write_line, so the
    // failure has to come out of close_file.
    platform::write_line(f, std::string(1 << 16, 'x'));
    // The result is kept until limit and handler are restored, because a failing check would
    // itself write, possibly to a file under the limit.
    bool closed = platform::close_file(f);
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(closed);
    EXPECT_EQ(read_bytes(path), "old\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
}

TEST(text_files, failed_rename_makes_close_fail_and_removes_the_temporary)
{
    temp_folder folder;
    std::string path = folder.file("out.txt");
    // A folder with something in it cannot be replaced by a file.
    std::filesystem::create_directories(path + "/inside");
    platform::text_file f;
    // Opening succeeds, since it does not touch the target yet; the rename in close_file is what
    // fails.
    ASSERT_TRUE(platform::open_for_writing(f, path));
    platform::write_line(f, "new");
    EXPECT_FALSE(platform::close_file(f));
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
}

TEST(text_files, delete_file_removes_and_reports)
{
    temp_folder folder;
    std::string path = folder.file("gone.txt");
    write_bytes(path, "x");
    EXPECT_TRUE(platform::file_exists(path));
    EXPECT_TRUE(platform::delete_file(path));
    EXPECT_FALSE(platform::file_exists(path));
    EXPECT_FALSE(platform::delete_file(path));
}

struct number_case {
    const char* text;
    int value;
};

// The text as a reader sees it: quoted, a tab written \t.
std::ostream& operator<<(std::ostream& out, const number_case& c)
{
    out << "\"";
    for (const char* p = c.text; *p; ++p)
        out << (*p == '\t' ? "\\t" : std::string(1, *p));
    return out << "\" reads " << c.value;
}

class numbers : public testing::TestWithParam<number_case> {};

TEST_P(numbers, read_as_the_game_reads_them)
{
    EXPECT_EQ(platform::parse_number(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Leading spaces and tabs are skipped, then one sign, then % for binary or $ for hexadecimal;
// reading stops at the first character that is no digit of that base. So "%102" reads 10 in
// binary, which is 2, and "- 5" stops at the space and gives 0. Values too large stay at the int
// limits: "$FFFFFFFFFF" gives INT_MAX, not -1.
INSTANTIATE_TEST_SUITE_P(text_files, numbers,
                         testing::Values(number_case{"75", 75}, number_case{"  -12x", -12}, number_case{" -12x", -12},
                                         number_case{"\t+7", 7}, number_case{"%101", 5}, number_case{"-%11", -3},
                                         number_case{"$1F", 31}, number_case{"$ff", 255}, number_case{"%102", 2},
                                         number_case{"abc", 0}, number_case{"", 0}, number_case{"-", 0},
                                         number_case{"- 5", 0}, number_case{"0012", 12},
                                         number_case{"2147483647", INT_MAX}, number_case{"2147483648", INT_MAX},
                                         number_case{"99999999999999999999", INT_MAX},
                                         number_case{"-2147483648", INT_MIN}, number_case{"-99999999999", INT_MIN},
                                         number_case{"$FFFFFFFFFF", INT_MAX}));

}  // namespace
