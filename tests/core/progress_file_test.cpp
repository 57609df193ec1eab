/*
 * Checks how progress and options travel through their text files: what is written, what reads
 * back, and what damaged or foreign files turn into. Tests fill the shared app and world records,
 * save, wipe or refill the records, and load again, so the values compared afterwards come from
 * the file. Loading only notes the saved place and takes over the numbers; resume_play then picks
 * the screen to go on with. The progress_versions tests also swap the table of games and puzzles
 * between saving and loading, to show that a file survives builds with different rows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/game_parts.h"
#include "core/minigames.h"
#include "core/options_file.h"
#include "core/progress_file.h"
#include "core/state.h"
#include "core/world_records.h"
#include "platform/system/system.h"
#include "support/game/game_fixture.h"
#include "support/game/progress_lines.h"
#include "support/game/third_row.h"
#include "world/scene_model.h"

namespace {

class progress_file : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        load_content_tables();
        app.player_icon.name = "Quarm";
    }
    std::string saved() const { return read_file(save_path("Quarm.txt")); }
    // Reloads as a new run would: fresh records, the same player.
    void reload()
    {
        // The reset wipes the folders too, so they are kept aside and put back before anything is
        // read. The player's name follows for the same reason, as the progress file is named after
        // it.
        const std::string data = app.data_dir, saves = app.save_dir;
        reset_game_state();
        app.data_dir = data;
        app.save_dir = saves;
        load_content_tables();
        app.player_icon.name = "Quarm";
        load_progress();
    }
};

TEST_F(progress_file, a_new_player_starts_in_scene_33)
{
    // No file exists yet, which is what makes this a new player. That flag outweighs the screen
    // when play resumes: app.screen is "scene" below, yet resume_play goes to the intro.
    load_progress();
    EXPECT_EQ(app.new_player, 1);
    EXPECT_EQ(app.scene_no, 33);
    EXPECT_EQ(app.previous_scene, 0);
    app.screen = "scene";
    save_progress();
    EXPECT_EQ(saved(), "0\r\n0\r\n0\r\n0\r\nscene\r\n33\r\n\r\n\r\n\r\n0\r\n" + later_game_lines());
    resume_play();
    EXPECT_EQ(app.screen, "intro");
}

TEST_F(progress_file, a_player_who_found_the_puzzle)
{
    world.puzzles[1].found = 1;
    app.screen = "puzzle";
    app.scene_no = 4;
    app.previous_scene = 36;
    app.puzzle_name = "hexagon2";
    save_progress();
    // The lines in order are puzzles found, puzzles solved, the first game's state and wins,
    // screen, scene, game name, puzzle name, reward return and previous scene, then two lines for
    // each later game. Here the empty seventh and ninth lines are the unset game name and reward
    // return; they must be written, or the lines after them would shift.
    EXPECT_EQ(saved(), "1\r\n0\r\n0\r\n0\r\npuzzle\r\n4\r\n\r\nhexagon2\r\n\r\n36\r\n" + later_game_lines());

    reload();
    EXPECT_EQ(app.new_player, 0);
    EXPECT_EQ(world.puzzles[1].found, 1);
    EXPECT_EQ(world.puzzles[1].solved, 0);
    EXPECT_EQ(app.saved_screen, "puzzle");
    EXPECT_EQ(app.scene_no, 4);
    EXPECT_EQ(app.previous_scene, 36);
    EXPECT_EQ(app.puzzle_name, "hexagon2");
    // The unsolved puzzle in scene 4 took over while loading; the icons screen decides later.
    EXPECT_EQ(app.screen, "puzzle");
    resume_play();
    EXPECT_EQ(app.screen, "puzzle");
}

TEST_F(progress_file, a_player_with_wins)
{
    world.puzzles[1].found = 1;
    world.puzzles[1].solved = 1;
    world.games[1].state = 2;
    world.games[1].wins = 3;
    app.screen = "game";
    app.scene_no = 93;
    app.previous_scene = 6;
    app.game_name = "mancala";
    app.puzzle_name = "hexagon2";
    app.reward_return = "game";
    save_progress();
    EXPECT_EQ(saved(), "1\r\n1\r\n2\r\n3\r\ngame\r\n93\r\nmancala\r\nhexagon2\r\ngame\r\n6\r\n" + later_game_lines());

    reload();
    EXPECT_EQ(world.puzzles[1].solved, 1);
    EXPECT_EQ(world.games[1].state, 2);
    EXPECT_EQ(world.games[1].wins, 3);
    EXPECT_EQ(app.game_name, "mancala");
    EXPECT_EQ(app.reward_return, "game");
    EXPECT_EQ(app.previous_scene, 6);
    resume_play();
    EXPECT_EQ(app.screen, "game");
}

TEST_F(progress_file, a_save_during_the_flight_resumes_on_the_scene)
{
    app.screen = "anim";
    app.scene_no = 35;
    app.previous_scene = 34;
    save_progress();
    EXPECT_EQ(saved(), "0\r\n0\r\n0\r\n0\r\nanim\r\n35\r\n\r\n\r\n\r\n34\r\n" + later_game_lines());
    reload();
    // The file still says "anim"; the change to "scene" happens on loading, so play picks up at
    // the flight's destination, 35.
    EXPECT_EQ(app.saved_screen, "scene");
    resume_play();
    EXPECT_EQ(app.screen, "scene");
}

TEST_F(progress_file, damaged_lines_read_as_their_leading_digits)
{
    // Mixes both line endings with broken numbers. "x1" has no leading digit and gives 0, the
    // empty line gives 0, "  2z" gives 2 after its spaces, "abc" gives 0 and "33junk" gives 33.
    // The last number is too large for an int and must not wrap into some valid scene.
    write_file(save_path("Quarm.txt"), "x1\n\n  2z\nabc\r\nscene\n33junk\nmancala\n\n\n99999999999999");
    load_progress();
    EXPECT_EQ(world.puzzles[1].found, 0);
    EXPECT_EQ(world.puzzles[1].solved, 0);
    EXPECT_EQ(world.games[1].state, 2);
    EXPECT_EQ(world.games[1].wins, 0);
    EXPECT_EQ(app.saved_screen, "scene");
    EXPECT_EQ(app.scene_no, 33);
    EXPECT_EQ(app.game_name, "mancala");
    EXPECT_EQ(app.puzzle_name, "");
    EXPECT_EQ(app.previous_scene, 33);  // beyond the scene table: back is the saved scene
}

struct count_case {
    const char* name;
    const char* state;
    const char* wins;
    const char* previous;
    int want_state, want_wins, want_previous;
};

std::ostream& operator<<(std::ostream& out, const count_case& c) { return out << c.name; }

class progress_counts : public progress_file, public ::testing::WithParamInterface<count_case> {};

// A number out of range is replaced, not cut to the nearest limit: wins of 5 become 0, not 4. The
// previous scene is the exception to the name, falling back to the saved scene, 33 in this file.
TEST_P(progress_counts, numbers_outside_what_the_game_uses_read_as_0)
{
    const count_case& c = GetParam();
    write_file(save_path("Quarm.txt"), std::string("1\r\n0\r\n") + c.state + "\r\n" + c.wins +
                                           "\r\nscene\r\n33\r\n\r\n\r\n\r\n" + c.previous + "\r\n");
    load_progress();
    EXPECT_EQ(world.games[1].state, c.want_state);
    EXPECT_EQ(world.games[1].wins, c.want_wins);
    EXPECT_EQ(app.previous_scene, c.want_previous);
}

// The accepted ranges are 0 to 3 for the state, 0 to 4 for the wins and 0 to 99 for the previous
// scene. The rows try both ends of each and the first value beyond, as well as the largest 32-bit
// int.
INSTANTIATE_TEST_SUITE_P(cases, progress_counts,
                         ::testing::Values(count_case{"the_highest_taken", "3", "4", "99", 3, 4, 99},
                                           count_case{"the_lowest_taken", "0", "0", "0", 0, 0, 0},
                                           count_case{"state_beyond_mastered", "4", "1", "36", 0, 1, 36},
                                           count_case{"wins_beyond_mastery", "2", "5", "36", 2, 0, 36},
                                           count_case{"huge_wins", "2", "2147483647", "36", 2, 0, 36},
                                           count_case{"negative_counts", "-1", "-4", "-5", 0, 0, 33},
                                           count_case{"scene_beyond_the_table", "1", "1", "100", 1, 1, 33}));

struct bad_scene_case {
    const char* what;
    const char* file;
};

std::ostream& operator<<(std::ostream& out, const bad_scene_case& c) { return out << c.what; }

class progress_bad_scene : public progress_file, public ::testing::WithParamInterface<bad_scene_case> {};

// That the file exists is enough to make the player a known one, even if it is empty, so
// resume_play goes to the scene and not to the intro.
TEST_P(progress_bad_scene, resumes_on_the_beach_where_a_new_player_arrives)
{
    write_file(save_path("Quarm.txt"), GetParam().file);
    load_progress();
    resume_play();
    EXPECT_EQ(app.screen, "scene");
    EXPECT_EQ(app.scene_no, 33);
    EXPECT_EQ(app.new_player, 0) << "the progress read stays";
}

// Scene 50 is within the table's range but has no row, so a range check alone would let it
// through. The last case has a blank scene line, and its saved screen "game" must give way to the
// scene as well.
INSTANTIATE_TEST_SUITE_P(
    cases, progress_bad_scene,
    ::testing::Values(bad_scene_case{"an empty file", ""}, bad_scene_case{"no scene line", "1\n0\n0\n0\nscene\n"},
                      bad_scene_case{"scene 0", "1\n0\n0\n0\nscene\n0\n"},
                      bad_scene_case{"scene 150", "1\n0\n0\n0\nscene\n150\n"},
                      bad_scene_case{"scene -3", "1\n0\n0\n0\nscene\n-3\n"},
                      bad_scene_case{"a scene without a row", "1\n0\n0\n0\nscene\n50\n"},
                      bad_scene_case{"a scene past the largest number", "1\n0\n0\n0\nscene\n99999999999\n"},
                      bad_scene_case{"mancala saved in no scene", "1\n1\n2\n1\ngame\n\nmancala\n\n\n0\n"}));

// Splits at each "\r\n" and keeps empty lines, so an index stays the line's place in the file.
// Text after the last line end is left out: "a\r\n\r\nb" gives "a" and "".
std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Builds with other rows: this build's, then `extra` more games and as many more puzzles, each
// added at the end of its kind as the table asks.
struct version_case {
    const char* what;
    int writer, reader;  // how many rows each build adds of either kind
};

std::ostream& operator<<(std::ostream& out, const version_case& c) { return out << c.what; }

class progress_versions : public progress_file, public ::testing::WithParamInterface<version_case> {
protected:
    // Hands the core this build's rows and `extra` more of each kind, and fills the records anew.
    void use_build(int extra)
    {
        // Three names of each kind set the limit for `extra`; a version_case asking for more would
        // read past the arrays.
        static const char* const games[] = {"added_game_1", "added_game_2", "added_game_3"};
        static const char* const puzzles[] = {"added_puzzle_1", "added_puzzle_2", "added_puzzle_3"};
        rows.assign(test_parts().minigames.begin(), test_parts().minigames.end());
        for (int k = 0; k < extra; ++k) {
            // The puzzle's row comes first and the game's row then names it as its own. New rows
            // go after the existing ones, which keeps the numbers of the older games and puzzles
            // the same in both builds.
            rows.push_back({.kind = minigame_kind::puzzle, .name = puzzles[k], .scene = wood_edge_scene});
            rows.push_back({.kind = minigame_kind::game, .name = games[k], .puzzle = puzzles[k]});
        }
        game_parts_type parts = test_parts();
        parts.minigames = rows;
        set_game_parts(parts);
        // Clears the records so that no number from the previous build can pass for one read from
        // the file. The tables are loaded after the new rows are handed over, since they are
        // filled from them.
        world = world_records{};
        load_content_tables();
    }
    // Each game and puzzle with numbers of its own.
    static game_progress_type numbers_of_game(int g) { return {1 + g % 3, g % 5}; }
    static int solved_of_puzzle(int p) { return p % 2; }
    std::vector<minigame_type> rows;
};

TEST_P(progress_versions, a_file_reads_in_a_build_with_other_rows_and_keeps_what_it_lacks)
{
    const version_case& c = GetParam();
    use_build(c.writer);
    const int writer_games = game_count(), writer_puzzles = puzzle_count();
    for (int g = 1; g <= writer_games; ++g) {
        // The made-up numbers stay within what loading accepts: game 1 gets state 2 and wins 1,
        // game 3 gets state 1 and wins 3. The state is at least 1, so a game that was lost and
        // reads as 0 is noticed.
        world.games[g].state = numbers_of_game(g).state;
        world.games[g].wins = numbers_of_game(g).wins;
    }
    for (int p = 1; p <= writer_puzzles; ++p) {
        world.puzzles[p].found = 1;
        world.puzzles[p].solved = solved_of_puzzle(p);
    }
    app.screen = "scene";
    app.scene_no = 35;
    app.previous_scene = 34;
    save_progress();
    const std::string written = saved();
    // The first game's lines and the screen's stay where every build has them, the later games'
    // follow the last.
    const std::vector<std::string> lines = lines_of(written);
    // Ten lines hold everything up to the previous scene, and each game after the first adds its
    // state and wins: three games make 10 + 2 * 2 = 14. Puzzles add no lines, as their flags share
    // the first two.
    ASSERT_EQ(lines.size(), 10u + 2 * (writer_games - 1)) << written;
    EXPECT_EQ(lines[2], std::to_string(numbers_of_game(1).state));
    EXPECT_EQ(lines[4], "scene");
    EXPECT_EQ(lines[9], "34");

    use_build(c.reader);
    load_progress();
    EXPECT_EQ(app.saved_screen, "scene");
    EXPECT_EQ(app.scene_no, 35);
    EXPECT_EQ(app.previous_scene, 34);
    for (int g = 1; g <= game_count(); ++g) {
        // Games the writer did not know have no lines in the file and must start from zero.
        const game_progress_type want = g <= writer_games ? numbers_of_game(g) : game_progress_type{};
        EXPECT_EQ(world.games[g].state, want.state) << world.games[g].name;
        EXPECT_EQ(world.games[g].wins, want.wins) << world.games[g].name;
    }
    for (int p = 1; p <= puzzle_count(); ++p) {
        EXPECT_EQ(world.puzzles[p].found, p <= writer_puzzles ? 1 : 0) << world.puzzles[p].name;
        EXPECT_EQ(world.puzzles[p].solved, p <= writer_puzzles ? solved_of_puzzle(p) : 0) << world.puzzles[p].name;
    }
    app.screen = "scene";
    save_progress();
    // Only a build with fewer rows must give back the identical file, since it has nothing to add.
    // One with more rows writes lines for its own later games too.
    if (c.reader < c.writer) {
        EXPECT_EQ(saved(), written) << "the rows this build lacks, kept as they were";
    }

    // Back in the writer's build, nothing it saved is lost.
    use_build(c.writer);
    // Reads what the other build saved, not the first file, so numbers that build had no rows for
    // can only come from the lines it carried along.
    load_progress();
    for (int g = 1; g <= writer_games; ++g) {
        EXPECT_EQ(world.games[g].state, numbers_of_game(g).state) << world.games[g].name;
        EXPECT_EQ(world.games[g].wins, numbers_of_game(g).wins) << world.games[g].name;
    }
    for (int p = 1; p <= writer_puzzles; ++p)
        EXPECT_EQ(world.puzzles[p].solved, solved_of_puzzle(p)) << world.puzzles[p].name;
}

INSTANTIATE_TEST_SUITE_P(builds, progress_versions,
                         ::testing::Values(version_case{"an older file in a build with a row more", 0, 1},
                                           version_case{"a newer file in this build", 1, 0},
                                           version_case{"a file two rows newer in a build one row newer", 2, 1},
                                           version_case{"a file of one row more in a build of three", 1, 3}));

TEST_F(progress_file, lines_past_what_any_build_can_hold_are_dropped_and_damaged_ones_read_as_0)
{
    std::string file = std::string(40, '1') + "\r\n" + std::string(40, '1') +
                       "\r\n1\r\n1\r\nscene\r\n33\r\n\r\n\r\n\r\n32\r\n";
    // A hundred more lines would be fifty later games, more than the records hold. The first of
    // them is the second game's state, and 7 is outside the range of 0 to 3.
    for (int line = 0; line < 100; ++line)
        file += line == 0 ? "7\r\n" : "3\r\n";
    write_file(save_path("Quarm.txt"), file);
    load_progress();
    app.screen = "scene";
    save_progress();
    const std::string again = saved();
    std::string want = std::string(max_puzzles, '1') + "\r\n" + std::string(max_puzzles, '1') +
                       "\r\n1\r\n1\r\nscene\r\n33\r\n\r\n\r\n\r\n32\r\n0\r\n3\r\n";
    // The second game's pair, 0 and 3, is already in the text above, so the loop starts at game 3
    // and stops at max_games; whatever the file held after that must be gone.
    for (int g = 3; g <= max_games; ++g)
        want += "3\r\n3\r\n";
    EXPECT_EQ(again, want) << "as many games and puzzles as the records can have, the second game's state of 7 as 0";
}

class options_file : public game_test {};

TEST_F(options_file, are_three_lines_and_default_to_on)
{
    load_options();
    // Each option is 0 or 1, so a sum of 3 means all are on. There is no file yet, which is the
    // case where the defaults apply.
    EXPECT_EQ(app.slide_option + app.sound_option + app.music_option, 3);
    app.slide_option = 0;
    save_options();
    EXPECT_EQ(read_file(save_path("options.txt")), "0\r\n1\r\n1\r\n");
}

TEST_F(options_file, a_one_line_file_turns_the_missing_options_off)
{
    // A file that exists is taken at its word: lines it lacks read as 0, unlike a missing file,
    // which leaves all three options on.
    write_file(save_path("options.txt"), "0");
    load_options();
    EXPECT_EQ(app.slide_option, 0);
    EXPECT_EQ(app.sound_option, 0);
    EXPECT_EQ(app.music_option, 0);
}

TEST_F(options_file, an_option_neither_0_nor_1_reads_as_off)
{
    write_file(save_path("options.txt"), "7\r\n-1\r\n1\r\n");
    load_options();
    EXPECT_EQ(app.slide_option, 0);
    EXPECT_EQ(app.sound_option, 0);
    EXPECT_EQ(app.music_option, 1);
}

TEST_F(options_file, refresh_txt_replaces_the_desktop_rate)
{
    app.refresh_rate = 60;
    // Without a refresh.txt the rate already set stays. Once the file exists its content replaces
    // the rate, and text that is no number gives 0, not the old 60.
    read_refresh_setting();
    EXPECT_EQ(app.refresh_rate, 60);
    write_file(save_path("refresh.txt"), "75\r\n");
    read_refresh_setting();
    EXPECT_EQ(app.refresh_rate, 75);
    write_file(save_path("refresh.txt"), "fast");
    read_refresh_setting();
    EXPECT_EQ(app.refresh_rate, 0);
    for (const char* damaged : {"-60", "1001", "99999999999"}) {
        // Set again for each text, so the 0 expected below comes from this read and not from the
        // one before.
        app.refresh_rate = 60;
        write_file(save_path("refresh.txt"), damaged);
        read_refresh_setting();
        EXPECT_EQ(app.refresh_rate, 0) << damaged;
    }
}

TEST_F(options_file, quitting_before_a_player_is_chosen_writes_only_the_options)
{
    save_options();
    save_progress();
    EXPECT_TRUE(std::filesystem::exists(save_path("options.txt")));
    int files = 0;
    // Counts whatever is in the folder, so a progress file written under an unexpected name, for
    // example one built from the missing player name, would be noticed too.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(save_dir))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(options_file, a_missing_save_folder_is_made_at_the_first_save)
{
    // Three levels are missing, so saving has to make the parents as well. Loading first shows
    // that merely reading creates no folder.
    app.save_dir = save_dir + "user/data/lhdemo/";
    load_options();
    EXPECT_FALSE(std::filesystem::exists(app.save_dir)) << "reading makes nothing";
    save_options();
    EXPECT_EQ(read_file(app.save_dir + "options.txt"), "1\r\n1\r\n1\r\n");
    // Masking with perms::all leaves the nine read, write and execute bits, which must be the
    // owner's three alone. It is checked on the topmost folder made, which closes off those below
    // it to others.
    EXPECT_EQ(std::filesystem::status(save_dir + "user").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all)
        << "made private to the user";
}

TEST_F(options_file, a_folder_that_cannot_be_written_is_fatal)
{
    // A file where a folder should be stops even a user allowed everything.
    write_file(save_path("blocker"), "");
    app.save_dir = save_dir + "blocker/folder/";
    ::testing::internal::CaptureStderr();
    try {
        save_options();
        ADD_FAILURE() << "saving went on";
    } catch (const platform::program_exit& e) {
        EXPECT_EQ(e.status, 3);
    }
    // The message must name the full path of the file, so the user can tell which folder to look
    // at.
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Unable to save to " + app.save_dir + "options.txt"),
              std::string::npos);
}

}  // namespace
