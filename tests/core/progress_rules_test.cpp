/*
 * Checks the rules that move a player's progress on: finding and winning games, finding and
 * solving puzzles, and choosing which puzzle is meant. The rules take no record as argument; they
 * pick it from app.game_name, or from app.scene_no and app.puzzle_name, and then change the
 * matching slot in world. Whether a rule also saved is read from the presence of Quarm.txt, so a
 * test must delete that file before the call it watches.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/progress_rules.h"
#include "core/state.h"
#include "core/world_records.h"
#include "support/game/game_fixture.h"

namespace {

class progress_rules : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        load_content_tables();
        app.player_icon.name = "Quarm";
        app.scene_no = 93;
    }
    bool saved_since_cleared() { return std::filesystem::exists(save_path("Quarm.txt")); }
    void clear_save() { std::filesystem::remove(save_path("Quarm.txt")); }
};

TEST_F(progress_rules, the_first_pass_of_a_game_marks_it_found_and_saves_once)
{
    app.game_name = "mancala";
    mark_game_found();
    EXPECT_EQ(app.game_index, 1);
    EXPECT_EQ(world.games[1].state, 1);
    EXPECT_TRUE(saved_since_cleared());
    clear_save();
    // The state is already 1, so this pass changes nothing and writes nothing.
    mark_game_found();
    EXPECT_EQ(world.games[1].state, 1);
    EXPECT_FALSE(saved_since_cleared());
}

TEST_F(progress_rules, an_unknown_game_is_not_found)
{
    app.game_name = "chess";
    mark_game_found();
    // Slots count from 1, which leaves 0 to mean no game.
    EXPECT_EQ(app.game_index, 0);
    EXPECT_FALSE(saved_since_cleared());
}

TEST_F(progress_rules, wins_master_the_game_on_the_fourth_and_count_again)
{
    app.game_name = "mancala";
    world.games[1].state = 1;
    struct step {
        int wins, state;
    };
    // Wins and state after each win, starting from state 1: the first win lifts it to 2, the
    // fourth to 3. The fifth win takes the count from 4 back to 1, while the state stays 3.
    const step after[] = {{1, 2}, {2, 2}, {3, 2}, {4, 3}, {1, 3}};
    for (const step& s : after) {
        clear_save();
        record_game_win();
        EXPECT_EQ(world.games[1].wins, s.wins);
        EXPECT_EQ(world.games[1].state, s.state);
        EXPECT_TRUE(saved_since_cleared());
    }
    // A new deal resets four wins to 0; the next win makes it 1.
    world.games[1].wins = 0;
    record_game_win();
    EXPECT_EQ(world.games[1].wins, 1);
    EXPECT_EQ(world.games[1].state, 3);
}

TEST_F(progress_rules, a_win_with_no_game_changes_nothing_but_saves)
{
    app.game_name = "";
    record_game_win();
    EXPECT_EQ(world.games[1].wins, 0);
    EXPECT_EQ(world.games[1].state, 0);
    EXPECT_TRUE(saved_since_cleared());
}

TEST_F(progress_rules, the_puzzle_of_the_current_scene_wins_over_a_name)
{
    // A second slot lets scene and name disagree: scene 4 points to slot 1 while "later" points to
    // slot 2. The lowest slot that matches by either one is the answer.
    world.puzzles[2].name = "later";
    world.puzzles[2].scene = 50;
    app.scene_no = 4;
    app.puzzle_name = "later";
    EXPECT_EQ(find_puzzle(2), 1);
    app.scene_no = 50;
    app.puzzle_name = "hexagon2";
    EXPECT_EQ(find_puzzle(2), 1);  // a name match in an earlier slot comes before a later scene
    app.puzzle_name = "";
    EXPECT_EQ(find_puzzle(2), 2);
    app.scene_no = 33;
    app.puzzle_name = "hexagon2";
    EXPECT_EQ(find_puzzle(), 1);
    app.puzzle_name = "nothing";
    EXPECT_EQ(find_puzzle(), 0);
}

TEST_F(progress_rules, a_puzzle_is_found_once_and_solved)
{
    app.scene_no = 4;
    mark_puzzle_found();
    EXPECT_EQ(world.puzzles[1].found, 1);
    EXPECT_TRUE(saved_since_cleared());
    clear_save();
    mark_puzzle_found();
    EXPECT_FALSE(saved_since_cleared());
    mark_puzzle_solved();
    EXPECT_EQ(world.puzzles[1].solved, 1);
    EXPECT_TRUE(saved_since_cleared());
    clear_save();
    // Neither scene 33 nor the empty name leads to a puzzle, yet the call still saves.
    app.scene_no = 33;
    app.puzzle_name = "";
    mark_puzzle_solved();
    EXPECT_TRUE(saved_since_cleared());
}

}  // namespace
