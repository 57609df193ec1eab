// A deal as a pure function of its random source: the numbers it asks for, in order, and the
// board it makes of them.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "games/mancala/board.h"

namespace {

TEST(deal_board, asks_six_numbers_a_side_the_wizards_first_the_limit_falling_once_18_are_dealt)
{
    // The lowest number for the Wizard's six dishes, then the highest for the player's.
    std::vector<std::pair<int, int>> asked;
    const random_int source = [&asked](int lo, int hi) {
        asked.emplace_back(lo, hi);
        return asked.size() <= 6 ? lo : hi;
    };
    //                                   0  1  2  3  4  5  6  7  8  9 10 11 12 13
    EXPECT_EQ(deal_board(source), (dish_counts{0, 3, 3, 3, 3, 3, 9, 0, 5, 5, 5, 5, 4, 0}));
    const std::vector<std::pair<int, int>> expected = {
        {3, 5}, {3, 5}, {3, 5}, {3, 5}, {3, 5}, {3, 5},  // 15 after five dishes: the limit stays
        {3, 5}, {3, 5}, {3, 5}, {3, 5}, {3, 4}, {3, 3},  // 20 after four, then 24: it falls twice
    };
    EXPECT_EQ(asked, expected) << "the sixth dish's number is drawn too, and dropped";
}

}  // namespace
