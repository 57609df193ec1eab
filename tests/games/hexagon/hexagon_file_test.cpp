/*
 * Checks how the jigsaw's progress survives from one run to the next in a text file named after
 * the player. The tests share the global `hexagon` board: SetUp fills it, save_hexagon() writes
 * it, and restart() swaps in a fresh board before reading the file back. They cover the exact
 * text, what is restored and what is not, when the file is kept or deleted, and how damaged or
 * unwritable files are met.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/state.h"
#include "games/hexagon/hexagon_file.h"
#include "games/hexagon/hexagon_state.h"
#include "platform/system/system.h"
#include "support/game/game_fixture.h"

namespace {

// A loaded board with groups, locks and a shuffled stack, saved under Quarm's name.
class hexagon_file : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        app.player_icon.name = "Quarm";
        // Without this save_hexagon() would leave the disk alone, and the tests that save would
        // have no file to look at.
        hexagon.loaded = true;
        hexagon.group_counter = 3;
        for (int n = 1; n <= hexagon_piece_count; ++n) {
            piece_type& p = hexagon.pieces[n];
            p.x0 = 10 * n;
            p.y0 = 20 * n;
            p.x = 100 + 7 * n;
            p.y = 50 - 5 * n;  // negative from piece 11 on
            // Groups run from 0 to 3 and so stay within group_counter; a higher one would make the
            // file unreadable to the loader.
            p.group = n % 4;
            p.locked = n % 3 == 0 ? 1 : 0;
            p.flashed = 1;
            // The stack is reversed, 22 for the first entry down to 1 for the last, so that it
            // differs from the order restart() sets and still names each piece once.
            hexagon.draw_order[n] = hexagon_piece_count + 1 - n;
        }
    }
    std::string file() const { return save_path("Quarm_hexagon2.txt"); }
    // A new run: the pieces loaded afresh (homes, the stack 1..22), then the file read.
    static bool restart()
    {
        // The homes are not in the file, so they are copied from the old board before it is
        // overwritten. Groups, locks and the counter keep their defaults, which shows whether the
        // load really filled them in.
        hexagon_state fresh;
        for (int n = 1; n <= hexagon_piece_count; ++n) {
            fresh.pieces[n].x0 = hexagon.pieces[n].x0;
            fresh.pieces[n].y0 = hexagon.pieces[n].y0;
            fresh.pieces[n].x = fresh.pieces[n].x0;
            fresh.pieces[n].y = fresh.pieces[n].y0;
            fresh.draw_order[n] = n;
        }
        fresh.loaded = true;
        hexagon = fresh;
        return load_hexagon_progress();
    }
};

// Each piece gives its group, x, y, lock and the stack entry of the same number. Piece 1 is
// written as 1, 107, 45, 0, 22 and piece 3 as 3, 121, 35, 1, 20.
TEST_F(hexagon_file, holds_111_lines_the_counter_then_five_per_piece)
{
    save_hexagon();
    std::string expected = "3\r\n";
    for (int n = 1; n <= hexagon_piece_count; ++n)
        expected += std::to_string(n % 4) + "\r\n" + std::to_string(100 + 7 * n) + "\r\n" + std::to_string(50 - 5 * n) +
                    "\r\n" + (n % 3 == 0 ? "1" : "0") + "\r\n" + std::to_string(hexagon_piece_count + 1 - n) + "\r\n";
    EXPECT_EQ(read_file(file()), expected);
}

TEST_F(hexagon_file, a_restart_restores_positions_groups_locks_and_the_stack_but_no_glow)
{
    // A copy, since restart() replaces the board the results are compared with.
    const hexagon_state before = hexagon;
    save_hexagon();
    ASSERT_TRUE(restart());
    EXPECT_EQ(hexagon.group_counter, 3);
    for (int n = 1; n <= hexagon_piece_count; ++n) {
        const piece_type &p = hexagon.pieces[n], &q = before.pieces[n];
        EXPECT_EQ(p.x, q.x) << n;
        EXPECT_EQ(p.y, q.y) << n;
        EXPECT_EQ(p.group, q.group) << n;
        EXPECT_EQ(p.locked, q.locked) << n;
        // SetUp set it to 1 for every piece, so a 0 here shows that the file does not carry it.
        EXPECT_EQ(p.flashed, 0) << n;
        EXPECT_EQ(hexagon.draw_order[n], before.draw_order[n]) << n;
    }
}

TEST_F(hexagon_file, a_piece_saved_while_carried_comes_back_where_it_was_and_not_carried)
{
    // The file has no line for the carried piece; only its position is kept, like that of the
    // others.
    hexagon.dragged_piece = 5;
    hexagon.pieces[5].x = 612;
    hexagon.pieces[5].y = 333;
    save_hexagon();
    ASSERT_TRUE(restart());
    EXPECT_EQ(hexagon.dragged_piece, 0);
    EXPECT_EQ(hexagon.pieces[5].x, 612);
    EXPECT_EQ(hexagon.pieces[5].y, 333);
}

TEST_F(hexagon_file, nothing_is_written_or_deleted_before_the_puzzle_is_loaded_in_the_run)
{
    hexagon.loaded = false;
    save_hexagon();
    EXPECT_FALSE(std::filesystem::exists(file()));
    write_file(file(), "an older run's pieces\r\n");
    save_hexagon();
    EXPECT_EQ(read_file(file()), "an older run's pieces\r\n");
    // On a loaded board this state deletes the file, so the check for `loaded` has to come before
    // the one for a solved puzzle.
    for (int n = 1; n <= hexagon_piece_count; ++n)
        hexagon.pieces[n].locked = 1;  // solved, but still not loaded
    save_hexagon();
    EXPECT_TRUE(std::filesystem::exists(file()));
}

TEST_F(hexagon_file, solving_deletes_the_file_and_the_next_start_finds_none)
{
    save_hexagon();
    ASSERT_TRUE(std::filesystem::exists(file()));
    for (int n = 1; n <= hexagon_piece_count; ++n)
        hexagon.pieces[n].locked = 1;
    save_hexagon();
    EXPECT_FALSE(std::filesystem::exists(file()));
    // Saving a solved board again, with no file left to delete, must do no harm.
    save_hexagon();
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_FALSE(restart());
}

TEST_F(hexagon_file, each_player_has_a_file_of_their_own)
{
    app.player_icon.name = "Bert";
    save_hexagon();
    EXPECT_TRUE(std::filesystem::exists(save_path("Bert_hexagon2.txt")));
    EXPECT_FALSE(std::filesystem::exists(file()));
}

// Line k of a good file (from 1) replaced by `value`; 0 cuts the file after `value` lines.
struct damage_case {
    const char* name;
    int line;
    std::string value;
};

// GoogleTest prints a failing case with this; without it the message would show the raw bytes of
// the struct.
std::ostream& operator<<(std::ostream& out, const damage_case& c) { return out << c.name; }

class hexagon_file_damage : public hexagon_file, public ::testing::WithParamInterface<damage_case> {};

TEST_P(hexagon_file_damage, starts_afresh_and_the_next_save_replaces_the_file)
{
    save_hexagon();
    std::vector<std::string> lines;
    {
        std::string good = read_file(file()), line;
        for (char c : good)
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else if (c != '\r') {
                line += c;
            }
    }
    // One line for the counter and five for each of the 22 pieces: 1 + 5 * 22 = 111.
    ASSERT_EQ(lines.size(), 111u);
    const damage_case& d = GetParam();
    // With "4" the file stops after the first piece's y, in the middle of its lines; with "0" it
    // exists but is empty.
    if (d.line == 0)
        lines.resize(std::stoul(d.value));
    else
        lines[d.line - 1] = d.value;
    std::string damaged;
    for (const std::string& line : lines)
        damaged += line + "\r\n";
    write_file(file(), damaged);

    EXPECT_FALSE(restart());
    EXPECT_EQ(hexagon.group_counter, 0);
    for (int n = 1; n <= hexagon_piece_count; ++n) {
        EXPECT_EQ(hexagon.pieces[n].x, hexagon.pieces[n].x0) << n;  // as loading left them
        EXPECT_EQ(hexagon.pieces[n].group, 0) << n;
        EXPECT_EQ(hexagon.draw_order[n], n);
    }
    // A refused file must not block later saves. 321 is neither the home of piece 3, which is 30,
    // nor its x from SetUp, 121, so it can only come from the new file.
    hexagon.pieces[3].x = 321;
    save_hexagon();
    ASSERT_TRUE(restart());
    EXPECT_EQ(hexagon.pieces[3].x, 321);
}

// Piece n's lines: group 5n - 3, x 5n - 2, y 5n - 1, locked 5n, its stack entry 5n + 1.
INSTANTIATE_TEST_SUITE_P(
    cases, hexagon_file_damage,
    ::testing::Values(damage_case{"huge_position", 3, "2147483647"}, damage_case{"far_below", 109, "-1537"},
                      damage_case{"far_right", 3, "3073"}, damage_case{"locked_neither_0_nor_1", 5, "2"},
                      damage_case{"group_beyond_the_counter", 2, "4"}, damage_case{"negative_group", 2, "-1"},
                      damage_case{"counter_beyond_the_pieces", 1, "23"}, damage_case{"stack_naming_no_piece", 6, "99"},
                      damage_case{"stack_holding_a_piece_twice", 6, "2"}, damage_case{"cut_short", 0, "4"},
                      damage_case{"empty", 0, "0"}));

// The limits themselves are valid: x from -2048 to 3072 and y from -1536 to 2304. The cases
// far_right with 3073 and far_below with -1537 lie one step outside and are refused.
TEST_F(hexagon_file, positions_at_the_edges_of_the_room_are_taken)
{
    hexagon.pieces[1].x = -2048;
    hexagon.pieces[1].y = 2304;
    hexagon.pieces[2].x = 3072;
    hexagon.pieces[2].y = -1536;
    save_hexagon();
    ASSERT_TRUE(restart());
    EXPECT_EQ(hexagon.pieces[1].x, -2048);
    EXPECT_EQ(hexagon.pieces[1].y, 2304);
    EXPECT_EQ(hexagon.pieces[2].x, 3072);
    EXPECT_EQ(hexagon.pieces[2].y, -1536);
}

TEST_F(hexagon_file, a_file_that_cannot_be_written_ends_the_program_naming_it)
{
    // A plain file cannot hold other files, so opening anything below this path fails.
    write_file(save_path("no such folder"), "");  // a file where the folder should be
    app.save_dir = save_dir + "no such folder/";
    testing::internal::CaptureStderr();
    // No exit leaves -1 here, so the test also fails when save_hexagon() simply returns.
    int status = -1;
    try {
        save_hexagon();
    } catch (const platform::program_exit& e) {
        status = e.status;
    }
    // Fetched before the checks, as this also ends the capture and lets their messages reach the
    // real standard error.
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 3);
    EXPECT_NE(err.find("Unable to save to " + save_dir + "no such folder/Quarm_hexagon2.txt"), std::string::npos)
        << err;
}

}  // namespace
