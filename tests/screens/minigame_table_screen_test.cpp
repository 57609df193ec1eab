// The mini-games' table drives the world records, the books, the screens, the rewards and the
// saves: a made-up third game and fourth puzzle, each one row, are found, played, mastered, saved
// and resumed like the game's own.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_parts.h"
#include "core/helpers.h"
#include "core/main_loop.h"
#include "core/minigames.h"
#include "core/progress_file.h"
#include "core/state.h"
#include "core/world_records.h"
#include "platform/sound/audio.h"
#include "screens/game_book.h"
#include "screens/game_book_view.h"
#include "screens/game_parts.h"
#include "support/game/reset_state.h"
#include "support/game/third_row.h"
#include "world/player_view.h"
#include "world/scene_model.h"

namespace {

// What the made-up mini-games did, and a state of their own for the table to reset.
struct made_up_state {
    // The counters are raised by the made-up rows' own functions, so a test can tell which of them
    // the game called and how often.
    int dominoes_passes = 0;
    int dominoes_saves = 0;
    int magic_passes = 0;
    int tangram_passes = 0;
    int tangram_replays = 0;
    bool tangram_piece_in_hand = false;
};
// Lives at namespace scope because the rows' lambdas capture nothing and module_state takes it as
// a template argument.
made_up_state made_up;

// For the player "Quarm" this gives "Quarm_dominoes.txt".
std::string dominoes_file(const std::string& player) { return player + "_dominoes.txt"; }

std::vector<minigame_type> rows_with_made_up_games()
{
    // The existing rows are copied first and the new ones appended, so mancala and hexagon2 keep
    // number 1 of their kinds.
    std::vector<minigame_type> rows(test_parts().minigames.begin(), test_parts().minigames.end());
    // Refers to its puzzle by name, so it can stand before the tangram row added below.
    rows.push_back({
        .kind = minigame_kind::game,
        .name = "dominoes",
        .puzzle = "tangram",
        .way_in = {.scene = wood_fork_scene, .x1 = 100, .y1 = 100, .x2 = 300, .y2 = 200},
        .screen = [] { ++made_up.dominoes_passes; },
        .state = module_state<made_up>(),
        .save = [] { ++made_up.dominoes_saves; },
        .save_file = dominoes_file,
        .reward = {.screen = "dominoes_magic", .music = "pizz", .run = [] { ++made_up.magic_passes; }},
    });
    rows.push_back({
        .kind = minigame_kind::puzzle,
        .name = "tangram",
        .scene = dunes_scene,
        .screen = [] { ++made_up.tangram_passes; },
        .piece_carried = [] { return made_up.tangram_piece_in_hand; },
        .replay = [] { ++made_up.tangram_replays; },
    });
    return rows;
}

class minigame_table_test : public book_view {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        rows = rows_with_made_up_games();
        parts = test_parts();
        parts.minigames = rows;
        // Has to come before the counts are taken below, so that they include the made-up rows.
        set_game_parts(parts);
        // The object outlives a single test, so the counts of the test before are wiped here.
        made_up = made_up_state{};
        app.player_icon.name = "Quarm";
        // The made-up rows come last of their kinds.
        dominoes = game_count();
        tangram = puzzle_count();
    }
    std::vector<minigame_type> rows;
    game_parts_type parts;
    int dominoes = 0, tangram = 0;
};

TEST_F(minigame_table_test, its_rows_are_the_world_records_and_a_game_s_way_in)
{
    load_content_tables();
    // If a made-up row were also the first of its kind, the checks on row 1 and on the last row
    // would contradict each other.
    ASSERT_GT(dominoes, 1);
    ASSERT_GT(tangram, 1);
    EXPECT_EQ(world.games[1].name, "mancala");
    EXPECT_EQ(world.games[dominoes].name, "dominoes");
    EXPECT_EQ(world.games[dominoes].puzzle, "tangram");
    EXPECT_EQ(world.games[dominoes + 1].name, "") << "nothing after the last row";
    EXPECT_EQ(world.puzzles[1].name, "hexagon2");
    EXPECT_EQ(world.puzzles[tangram].name, "tangram");
    EXPECT_EQ(world.puzzles[tangram].scene, dunes_scene);
    // The world's own hotspots, then each game's way in in row order: the made-up game's last.
    const int way_in = static_cast<int>(hotspot_table.size()) + dominoes;
    // Hotspots count from 1. With 10 in the world's table and 3 games, mancala's way in would be
    // number 11 and that of dominoes number 13.
    EXPECT_EQ(world.hotspots[hotspot_table.size() + 1].game, "mancala");
    EXPECT_EQ(world.hotspots[way_in].game, "dominoes");
    EXPECT_EQ(world.hotspots[way_in + 1].scene, 0);
    EXPECT_EQ(world.scenes[wood_fork_scene].hotspot1, way_in);
}

TEST_F(minigame_table_test, the_game_book_lists_its_game_and_opens_it_on_the_game_screen)
{
    open_book("game_book");
    const book_cell_type cell = book_cell(dominoes);
    // Reads the back buffer anew at each call, so the same patch of the cell can be compared
    // before and after the label appears.
    auto label_area = [&cell] { return platform::read_back_buffer(cell.x + 13, cell.y + 80, 60, 30); };
    run_pass();
    const std::vector<unsigned> hidden = label_area();
    // Revealed by its puzzle, the game shows its clue label in its cell.
    world.puzzles[tangram].found = world.puzzles[tangram].solved = 1;
    run_pass();
    EXPECT_GT(rows_differ(hidden, label_area()), 100) << "the clue label";

    world.games[dominoes].state = 1;
    press_at(cell.x + 120, cell.y + 90);
    run_pass();
    EXPECT_EQ(app.screen, "game");
    EXPECT_EQ(app.game_name, "dominoes");
    // The press's pass only switched to the game screen; it takes this further pass to run the
    // row's own screen, hence a count of exactly 1.
    run_pass();
    EXPECT_EQ(made_up.dominoes_passes, 1) << "the game screen ran its row's screen";
    EXPECT_EQ(made_up.dominoes_saves, 0) << "found already: nothing to save";
}

TEST_F(minigame_table_test, mastering_the_game_starts_its_reward_from_the_game_book)
{
    open_book("game_book");
    world.games[dominoes].state = 3;
    world.games[dominoes].wins = 4;
    // Cleared after the book has opened, so the music counted below can only come from the press.
    platform::clear_audio_log();
    const book_cell_type cell = book_cell(dominoes);
    // Near the cell's left edge, where the press starts a mastered game's reward; the test above
    // presses 120 pixels in to open the game.
    press_at(cell.x + 5, cell.y + 100);
    run_pass();
    EXPECT_EQ(app.screen, "dominoes_magic");
    EXPECT_EQ(app.reward_return, "game_book");
    EXPECT_EQ(audio_calls("play", "music/pizz.ogg"), 1) << "the reward's music";
    run_pass();
    EXPECT_GE(made_up.magic_passes, 1) << "the reward's screen runs";
}

TEST_F(minigame_table_test, the_puzzle_book_opens_its_puzzle_and_replays_it)
{
    open_book("puzzle_book");
    world.puzzles[tangram].found = 1;
    const book_cell_type cell = book_cell(tangram);
    press_at(cell.x + 120, cell.y + 90);
    run_pass();
    EXPECT_EQ(app.screen, "puzzle");
    EXPECT_EQ(app.puzzle_name, "tangram");
    EXPECT_EQ(app.scene_no, dunes_scene);
    // The replay has run once while the puzzle's screen has not run at all, which fixes their
    // order: the puzzle is set up for replay in the pass that opens it, and first shown in the
    // next.
    EXPECT_EQ(made_up.tangram_replays, 1);
    EXPECT_EQ(made_up.tangram_passes, 0);
    run_pass();
    EXPECT_EQ(made_up.tangram_passes, 1) << "the puzzle screen ran its row's screen";
}

TEST_F(minigame_table_test, a_piece_in_hand_keeps_the_corner_icon_from_the_menu)
{
    load_content();
    give_player_icon("Quarm");
    int x = 0, y = 0;
    ASSERT_TRUE(find_corner_icon_pixel(x, y));
    point_at(x, y);
    app.screen = "puzzle";
    app.puzzle_name = "tangram";
    EXPECT_TRUE(over_corner_icon());
    // Nothing but the hand changes between the two checks, so the icon's refusal comes from the
    // row's piece_carried. The flag stays set for the last check, where only the current puzzle's
    // name differs.
    made_up.tangram_piece_in_hand = true;
    EXPECT_FALSE(over_corner_icon());
    app.puzzle_name = "hexagon2";
    EXPECT_TRUE(over_corner_icon()) << "another puzzle's hand is empty";
}

TEST_F(minigame_table_test, the_progress_file_keeps_every_row_and_resumes_on_its_reward)
{
    load_content_tables();
    world.puzzles[tangram].found = 1;
    world.games[dominoes].state = 3;
    world.games[dominoes].wins = 4;
    app.screen = "dominoes_magic";
    app.scene_no = wood_fork_scene;
    app.game_name = "dominoes";
    app.reward_return = "game_book";
    save_progress();
    EXPECT_EQ(made_up.dominoes_saves, 1) << "its own save follows the progress file";
    // The made-up puzzle's flags after the jigsaw's; the made-up game's lines after the last
    // line, past those of the games before it.
    std::string later_games;
    // Starts at 2, so with dominoes as game 3 it adds one pair of zeros, for game 2.
    for (int g = 2; g < dominoes; ++g)
        later_games += "0\r\n0\r\n";
    // With tangram as puzzle 4, the found flags read 0001 and the solved flags 0000. The file ends
    // with the state 3 and the 4 wins of dominoes.
    EXPECT_EQ(read_file(save_path("Quarm.txt")),
              std::string(tangram - 1, '0') + "1\r\n" + std::string(tangram, '0') +
                  "\r\n0\r\n0\r\ndominoes_magic\r\n5\r\ndominoes\r\n\r\ngame_book\r\n0\r\n" + later_games +
                  "3\r\n4\r\n");

    // The records are wiped and rebuilt from the tables before loading, so the progress checked
    // below can only have come from the file. The tables come first because they put the rows in
    // place that the progress belongs to.
    world = world_records{};
    load_content_tables();
    load_progress();
    resume_play();
    EXPECT_EQ(world.puzzles[tangram].found, 1);
    EXPECT_EQ(world.games[dominoes].state, 3);
    EXPECT_EQ(world.games[dominoes].wins, 4);
    EXPECT_EQ(app.screen, "dominoes_magic") << "a reward with a way out resumes";
}

TEST_F(minigame_table_test, a_reset_puts_the_rows_own_state_back)
{
    made_up.dominoes_passes = 7;
    // The snapshot holds 7, the reset brings the counter to 0 and restoring brings 7 back, so both
    // reach the object that the row names as its state.
    const game_snapshot seven = take_game_snapshot();
    reset_game_state();
    EXPECT_EQ(made_up.dominoes_passes, 0);
    restore_game_snapshot(seven);
    EXPECT_EQ(made_up.dominoes_passes, 7);
}

}  // namespace
