#include <gtest/gtest.h>

#include <ostream>

#include "core/minigames.h"
#include "core/world_records.h"
#include "screens/menu.h"
#include "support/game/game_fixture.h"

namespace {

struct query_case {
    const char* what;
    int found, solved, state;  // of the first puzzle and the first game
    int last_found_puzzle, any_found, any_mastered;
    bool first_game_listed;  // found, or revealed by its puzzle
};

// The last game in row order that the first puzzle's solution reveals.
int last_game_revealed_by_the_first_puzzle()
{
    int last = 0;
    for (int n = 1; n <= game_count(); ++n)
        if (world.games[n].puzzle == world.puzzles[1].name)
            last = n;
    return last;
}

std::ostream& operator<<(std::ostream& out, const query_case& c) { return out << c.what; }

class menu_queries : public game_test, public ::testing::WithParamInterface<query_case> {};

TEST_P(menu_queries, read_the_progress)
{
    const query_case& c = GetParam();
    load_content_tables();
    world.puzzles[1].found = c.found;
    world.puzzles[1].solved = c.solved;
    world.games[1].state = c.state;
    EXPECT_EQ(last_found_puzzle(), c.last_found_puzzle) << c.what;
    // The Game Book lists up to the last game found or revealed.
    const int listed = c.solved ? last_game_revealed_by_the_first_puzzle() : c.first_game_listed ? 1 : 0;
    EXPECT_EQ(last_listed_game(), listed) << c.what;
    EXPECT_EQ(any_game_found(), c.any_found) << c.what;
    EXPECT_EQ(any_game_mastered(), c.any_mastered) << c.what;
}

INSTANTIATE_TEST_SUITE_P(menu, menu_queries,
                         ::testing::Values(query_case{"nothing yet", 0, 0, 0, 0, 0, 0, false},
                                           query_case{"the puzzle found", 1, 0, 0, 1, 0, 0, false},
                                           query_case{"the puzzle solved", 1, 1, 0, 1, 0, 0, true},
                                           query_case{"the game found", 0, 0, 1, 0, 1, 0, true},
                                           query_case{"the game won", 0, 0, 2, 0, 1, 0, true},
                                           query_case{"the game mastered", 1, 1, 3, 1, 1, 1, true}));

}  // namespace
