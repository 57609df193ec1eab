// A generator file's own list of jobs joins the manifest, and its jobs are held to their files
// like the manifest's own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "files/text_file.h"
#include "manifest/manifest.h"
#include "manifest/run.h"

namespace {

namespace fs = std::filesystem;

void write_made_up(const fs::path& out) { write_text_lines(out / "made_up/board.txt", {"1", "2"}); }

// Writes one file its job lists and one it doesn't, so the stray file is the only thing wrong with
// the run.
void write_stray(const fs::path& out)
{
    write_text_lines(out / "made_up/listed.txt", {"1"});
    write_text_lines(out / "made_up/stray.txt", {"2"});
}

// Constructed before main runs, which is how these jobs reach the manifest without a call from the
// tests. They stand here in reverse order of name, so finding write_stray after write_made_up
// shows that the list was sorted.
const content_jobs_entry made_up_jobs({
    {"games", "write_stray", write_stray, {"made_up/listed.txt"}},
    {"games", "write_made_up", write_made_up, {"made_up/board.txt"}},
});

// The process id keeps test processes running at once apart, but two of these objects in one
// process would share a folder. The destructor clears it even when a test leaves early.
struct temp_out {
    temp_out() : path(fs::temp_directory_path() / ("contentgen-entry-" + std::to_string(::getpid()))) {}
    ~temp_out() { fs::remove_all(path); }
    fs::path path;
};

TEST(manifest_entry, a_files_own_jobs_follow_the_manifests_own_by_group_and_name)
{
    const std::vector<content_job>& jobs = content_manifest();
    ASSERT_GE(jobs.size(), 3u);
    EXPECT_STREQ(jobs.front().name, "copy_fonts") << "the manifest's own jobs come first";
    // The files' jobs close the list in order of group and name, a new mini-game's among them.
    const auto made_up = std::ranges::find_if(
        jobs, [](const content_job& j) { return j.name == std::string("write_made_up"); });
    ASSERT_NE(made_up, jobs.end());
    // Only the stretch from write_made_up to the end is checked, and the names are compared as
    // strings because < on C strings would compare their addresses.
    EXPECT_TRUE(std::is_sorted(made_up, jobs.end(), [](const content_job& a, const content_job& b) {
        return std::pair<std::string, std::string>(a.group, a.name) <
               std::pair<std::string, std::string>(b.group, b.name);
    }));
    EXPECT_TRUE(
        std::any_of(made_up, jobs.end(), [](const content_job& j) { return j.name == std::string("write_stray"); }));
    // Counts by the whole output list, since the searches above would also pass if the entry had
    // joined twice.
    const auto listed = std::ranges::count_if(
        jobs, [](const content_job& j) { return j.outputs == std::vector<std::string>{"made_up/board.txt"}; });
    EXPECT_EQ(listed, 1) << "listed once";
}

TEST(manifest_entry, its_jobs_run_by_name_and_answer_for_their_files)
{
    const temp_out out;
    EXPECT_EQ(run_jobs(out.path, "write_made_up"), 1);
    EXPECT_TRUE(fs::exists(out.path / "made_up/board.txt"));
    try {
        // Must throw: returning normally reaches the failure below, and the message has to name
        // the stray file.
        run_jobs(out.path, "write_stray");
        ADD_FAILURE() << "a file the list does not name passed";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("made_up/stray.txt"), std::string::npos) << e.what();
    }
}

}  // namespace
