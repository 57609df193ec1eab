// A scripted player plays the whole game through the driver, reading the board and the pieces as
// it goes: from a new creature to the reward and out again, checking the save at every milestone.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "mancala_player.h"
#include "places.h"
#include "screens/minigame_table.h"
#include "sim_run.h"
#include "sim_session.h"
#include "support/game/progress_lines.h"

namespace {

using fields = std::map<std::string, std::string>;

std::string crlf_lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* l : lines)
        text += std::string(l) + "\r\n";
    return text;
}

// The progress file with this content's one puzzle and one game.
std::string progress(const char* found, const char* solved, int state, int wins, const char* screen, int scene,
                     const char* game, const char* puzzle, const char* reward_return, int previous)
{
    return crlf_lines({found, solved, std::to_string(state).c_str(), std::to_string(wins).c_str(), screen,
                       std::to_string(scene).c_str(), game, puzzle, reward_return, std::to_string(previous).c_str()}) +
           later_game_lines(games_of(minigame_table()));
}

dish_counts board_of(const fields& s)
{
    dish_counts board{};
    std::istringstream in(s.at("board"));
    std::string n;
    for (int d = 0; d < 14 && std::getline(in, n, ','); ++d)
        board[d] = std::stoi(n);
    return board;
}

class scripted_player {
public:
    scripted_player(const std::string& dir, int seed) : dir_(dir), sim_(dir, {"--seed", std::to_string(seed)}) {}

    sim_session& sim() { return sim_; }
    std::string file(const std::string& name) const { return slurp(dir_ + name); }

    void click(point p, const char* button = "left") { ::click(sim_, p, button); }
    void wait(int ms) { sim_.wait(ms); }
    fields state() { return sim_.state(); }

    // Waits in steps until the state holds name=value; false if it never does within the time.
    bool wait_for(const std::string& name, const std::string& value, int max_ms = 60000)
    {
        for (int waited = 0; waited <= max_ms; waited += 200) {
            if (state()[name] == value)
                return true;
            wait(200);
        }
        return false;
    }

    void choose_quarm() { ::choose_quarm(sim_); }

    // Each click in turn, and the scene it leads to.
    void walk(std::initializer_list<std::pair<point, int>> route)
    {
        for (const auto& [arrow, scene] : route) {
            click(arrow);
            wait(100);
            ASSERT_EQ(state()["scene"], std::to_string(scene)) << "walking on";
        }
    }

    // Every piece home, one at a time: pick it up where it shows, put it down on its home.
    void solve_jigsaw()
    {
        for (int moves = 0; moves < 60; ++moves) {
            const auto pieces = sim_.pieces();
            ASSERT_EQ(pieces.size(), 22u);
            const fields* next = nullptr;
            for (const fields& p : pieces)
                if (p.at("locked") == "0" && p.at("grab") != "none") {
                    next = &p;
                    break;
                }
            if (next == nullptr) {
                for (const fields& p : pieces)
                    ASSERT_EQ(p.at("locked"), "1") << "piece " << p.at("piece") << " cannot be grabbed";
                return;
            }
            const fields& p = *next;
            const int gx = std::stoi(p.at("grab")), gy = std::stoi(p.at("grab").substr(p.at("grab").find(',') + 1));
            const int hx = std::stoi(p.at("home")), hy = std::stoi(p.at("home").substr(p.at("home").find(',') + 1));
            click({gx, gy});
            ASSERT_EQ(state()["dragged"], p.at("piece")) << "a click on its grab point picks it up";
            click({hx + gx - std::stoi(p.at("x")), hy + gy - std::stoi(p.at("y"))});
            ASSERT_EQ(state()["dragged"], "0");
            wait(500);  // the glow
        }
        FAIL() << "the jigsaw took too many moves";
    }

    // Rounds against the Wizard until the fourth win, checking the save after each win.
    void win_four_rounds()
    {
        int wins = 0;
        for (int moves = 0; moves < 2000 && wins < 4; ++moves) {
            fields s = state();
            if (s["screen"] != "game")
                FAIL() << "left the game: " << s["screen"];
            if (s["moving"] == "1" || s["turn"] == "2") {
                wait(400);
                continue;
            }
            if (s["turn"] == "0") {
                EXPECT_EQ(s["over"], "1");
                const int now = std::stoi(s["wins"]);
                if (now > wins) {
                    wins = now;
                    ++rounds_won;
                    EXPECT_EQ(file("Quarm.txt"),
                              progress("1", "1", wins == 4 ? 3 : 2, wins, "game", 93, "mancala", "hexagon2", "", 5))
                        << "after win " << wins;
                } else {
                    ++rounds_lost;
                }
                if (wins < 4)
                    click(new_round);
                continue;
            }
            const int dish = choose_player_dish(board_of(s));
            ASSERT_NE(dish, 0);
            click(dish_point(dish));
            sim_.move(rest_place.x, rest_place.y);
        }
        ASSERT_EQ(wins, 4);
        std::printf("four wins in %d rounds\n", rounds_won + rounds_lost);
    }

    int rounds_won = 0, rounds_lost = 0;

private:
    std::string dir_;
    sim_session sim_;
};

// Plays the whole game from a new creature with the seed; a second run resumes it.
void play_through(int seed)
{
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string dir = fresh_save_dir("player");
    {
        scripted_player p(dir, seed);
        p.choose_quarm();
        ASSERT_EQ(p.state()["screen"], "intro") << p.sim().errors();
        for (int page = 1; page <= 4; ++page) {
            p.click(intro_continue);
            p.wait(300);
        }
        ASSERT_EQ(p.state()["scene"], "33");
        ASSERT_NO_FATAL_FAILURE(p.walk({{right_arrow, 34}, {right_arrow, 35}, {right_arrow, 36}, {up_arrow, 4}}));
        ASSERT_EQ(p.state()["screen"], "puzzle");
        EXPECT_EQ(p.file("Quarm.txt"), progress("1", "0", 0, 0, "puzzle", 4, "", "hexagon2", "", 36)) << "found";
        // Nobody watches the long parts, so they are played without drawing. (The game builds
        // its buttons and menu entries from the screen on their first showing: those are
        // shown with frames on.)
        p.sim().send("frames off");
        p.wait(4500);  // the pieces burst apart
        ASSERT_NO_FATAL_FAILURE(p.solve_jigsaw());
        ASSERT_TRUE(p.wait_for("screen", "scene")) << "the picture wipe ends in the scene";
        p.sim().send("frames on");
        EXPECT_EQ(p.state()["scene"], "4");
        EXPECT_EQ(p.file("Quarm.txt"), progress("1", "1", 0, 0, "puzzle", 4, "", "hexagon2", "", 36)) << "solved";
        EXPECT_FALSE(std::filesystem::exists(dir + "Quarm_hexagon2.txt")) << "a solved jigsaw keeps no file";

        // The solved jigsaw lights the Game Book, whose clue points to the number box in scene 6.
        p.click(corner_icon);
        p.wait(100);
        EXPECT_EQ(p.state()["screen"], "menu");
        p.click(game_book_entry);
        EXPECT_EQ(p.state()["screen"], "game_book");
        p.click({300, 300}, "right");
        p.click({300, 300}, "right");
        ASSERT_EQ(p.state()["screen"], "scene");
        ASSERT_NO_FATAL_FAILURE(p.walk({{up_arrow, 5}, {left_arrow, 6}, {number_box, 93}}));
        p.click(board_close_up());
        p.wait(100);
        ASSERT_EQ(p.state()["screen"], "game");
        EXPECT_EQ(p.file("Quarm.txt"), progress("1", "1", 1, 0, "game", 93, "mancala", "hexagon2", "", 5))
            << "game found (the hotspot jump to 93 keeps the scene before 6)";

        p.sim().send("frames off");
        ASSERT_NO_FATAL_FAILURE(p.win_four_rounds());
        ASSERT_TRUE(p.wait_for("screen", "mancala_magic")) << "the reward starts after the fourth win";
        // Its first pattern grew unseen; a left click starts a new one.
        p.sim().send("frames on");
        p.click({500, 400});
        p.wait(3000);
        p.sim().send("shot " + dir + "reward.png");
        p.click({500, 400}, "right");
        p.wait(100);
        EXPECT_EQ(p.state()["screen"], "game");
        EXPECT_EQ(p.state()["status"], "");

        // The gold frame in the Game Book plays the reward again; Escape twice quits from it.
        p.click(corner_icon);
        p.wait(100);
        p.click(game_book_entry);
        p.click(gold_frame);
        p.wait(100);
        EXPECT_EQ(p.state()["screen"], "mancala_magic") << "replayed from the gold frame";
        p.sim().send("key escape");
        p.sim().send("key escape");
        p.sim().send("print");
        EXPECT_EQ(p.sim().read_line(), "ended");
        EXPECT_EQ(p.sim().finish(), 0) << p.sim().errors();
        EXPECT_EQ(p.file("Quarm.txt"),
                  progress("1", "1", 3, 4, "mancala_magic", 93, "mancala", "hexagon2", "game_book", 5))
            << "mastered, and saved where it quit";
    }
    // The same creature comes back where it left.
    scripted_player again(dir, seed);
    again.choose_quarm();
    EXPECT_EQ(again.state()["screen"], "mancala_magic");
    again.sim().send("expect player Quarm");
    again.sim().send("expect new_player 0");
    again.click({500, 400}, "right");
    EXPECT_EQ(again.state()["screen"], "game_book") << "the reward goes back to where it was started";
    EXPECT_EQ(again.sim().finish(), 0) << again.sim().errors();
}

class scripted_player_seed : public ::testing::TestWithParam<int> {};

TEST_P(scripted_player_seed, plays_from_a_new_creature_to_the_reward_and_resumes) { play_through(GetParam()); }

// Seed 1 is the driver's own; the others deal other rounds and scatter the pieces elsewhere.
INSTANTIATE_TEST_SUITE_P(seeds, scripted_player_seed, ::testing::Range(1, 7),
                         [](const ::testing::TestParamInfo<int>& p) { return "seed_" + std::to_string(p.param); });

}  // namespace
