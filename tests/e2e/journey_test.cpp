// A new player's first steps over the real content, and a second run that resumes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "screens/minigame_table.h"
#include "sim_run.h"
#include "support/game/progress_lines.h"
#include "support/places.h"

namespace {

// Width and height from a PNG's header.
std::pair<int, int> png_size(const std::string& path)
{
    const std::string bytes = slurp(path);
    if (bytes.size() < 24)
        return {0, 0};
    auto be32 = [&bytes](size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    return {static_cast<int>(be32(16)), static_cast<int>(be32(20))};
}

// Where to click on a creature's corner icon: the middle of its small picture.
std::string corner_icon(const std::string& name)
{
    const auto [w, h] = png_size(std::string(LHDEMO_GAME_DIR) + "/images/icons/small/" + name + ".png");
    return "move " + std::to_string(10 + w / 2) + " " + std::to_string(768 - h - 10 + h / 2) + "\n";
}

std::string move_to(point p) { return "move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; }

// From the title to the choice of the k-th creature of the icon sheet.
std::string choose_creature(int k)
{
    return "wait 300\n"
           "click left\n"  // the title skipped
           "expect screen icons\n"
           "wait 2400\n"  // the icons fade in
           + move_to(icon_point(k)) +
           "click left\n"
           "wait 3000\n";  // the glow and the flight
}

const std::string continue_button = move_to(intro_continue_point) + "click left\nwait 300\n";

TEST(journey, a_new_player_walks_the_beach_finds_the_puzzle_and_resumes_later)
{
    const std::string dir = fresh_save_dir("journey");
    std::string script = choose_creature(0);
    script += "expect screen intro\nexpect player Quarm\nshot " + dir + "intro1.png\n";
    for (int page = 1; page <= 4; ++page)
        script += continue_button;
    script += "expect screen scene\nexpect scene 33\n"
              // To the edge of the demo and back by a right click.
              + move_to(arrow_point(3)) + "click left\nexpect scene 32\nwait 100\nshot " + dir +
              "edge32.png\n"
              "click right\nexpect scene 33\n"
              // The menu from the corner icon: intro, options and quit lit.
              + corner_icon("Quarm") +
              "click left\nexpect screen menu\nwait 100\nexpect menu_lit 1 2 9\n"
              // Options: sliding off, saved on the way back.
              + move_to(menu_entry_point(menu_options)) + "click left\nexpect screen options\n" +
              move_to(middle(option_box(0, false))) +
              "click left\nexpect slide 0\nclick right\nexpect screen menu\n"
              "click right\nexpect screen scene\n"
              // Round the beach and inland to the puzzle.
              + move_to(arrow_point(4)) +
              "click left\nexpect scene 34\n"
              "click left\nexpect scene 35\n"
              "click left\nexpect scene 36\n" +
              move_to(arrow_point(3)) + "click left\nexpect scene 35\n" + move_to(arrow_point(4)) +
              "click left\nexpect scene 36\n" + move_to(arrow_point(1)) +
              "click left\nexpect scene 4\nexpect screen puzzle\nexpect puzzle hexagon2\n"
              "wait 4500\n"  // the jigsaw bursts apart; a click would cut that short
              // The puzzle now lights the Puzzle Book entry; quit through the menu.
              + corner_icon("Quarm") + "click left\nexpect screen menu\nwait 100\nexpect menu_lit 1 2 3 4 9\n" +
              move_to(menu_entry_point(menu_quit)) + "click left\n" + move_to(middle(quit_leave_area)) + "click left\n";
    const sim_result first = run_sim(script, dir);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "ended\n");
    EXPECT_EQ(slurp(dir + "options.txt"), "0\r\n1\r\n1\r\n");
    EXPECT_EQ(slurp(dir + "Quarm.txt"), "1\r\n0\r\n0\r\n0\r\nmenu\r\n4\r\n\r\nhexagon2\r\n\r\n36\r\n" +
                                            later_game_lines(games_of(minigame_table())));
    EXPECT_TRUE(std::filesystem::exists(dir + "intro1.png"));

    // The same creature is greeted (glow, flight) and resumes where it left off, in the menu over
    // the puzzle, which is the menu's way back. Another creature starts anew.
    const sim_result again = run_sim(choose_creature(0) +
                                         "expect player Quarm\nexpect new_player 0\nexpect screen menu\n"
                                         "expect scene 4\nexpect slide 0\nclick right\nexpect screen puzzle\n"
                                         "expect puzzle hexagon2\n",
                                     dir);
    EXPECT_EQ(again.status, 0) << again.err;
    const sim_result other = run_sim(choose_creature(1) +
                                         "expect player Bert\nexpect new_player 1\nexpect screen intro\n"
                                         "expect scene 33\n",
                                     dir);
    EXPECT_EQ(other.status, 0) << other.err;
}

}  // namespace
