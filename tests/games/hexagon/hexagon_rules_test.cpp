/*
 * Calls the jigsaw's rules directly on the global hexagon state and checks the positions, groups,
 * locks and draw order they leave, with no input and no drawing. The fixture loads the neighbour
 * table, gives each piece its own home and puts piece n in slot n. Tests then displace pieces from
 * their homes, run a rule such as a join, a raise or a scatter, and read the same state back. Two
 * pieces displaced by the same amount stand to each other as in the finished picture, and most of
 * the joining tests are built on that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "games/hexagon/hexagon_rules.h"
#include "games/hexagon/hexagon_state.h"
#include "platform/pictures/image.h"
#include "platform/system/clock.h"
#include "support/game/game_fixture.h"

namespace {

// The rules over a board whose pieces have homes on a grid and sit at home, loose, unstacked.
class hexagon_rules : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        // The table is read again for each test, because one test below replaces it with two short
        // lists of its own.
        read_neighbours(jigsaw_neighbours);
        for (int n = 1; n <= hexagon_piece_count; ++n) {
            piece_type& p = hexagon.pieces[n];
            // Piece 3, for example, has its home at 120, 90. With x equal to x0 the pieces all
            // stand in their finished relation, so a test of joining must scatter them first.
            p.x0 = p.x = 40 * n;
            p.y0 = p.y = 30 * n;
            hexagon.draw_order[n] = n;
        }
    }
    // Every piece far from home (and far from every other piece's relation), then the given ones
    // displaced alike.
    static void scatter_all()
    {
        // The displacement changes by 97 and 89 from one number to the next: piece 1 gets 1097,
        // -889 and piece 2 gets 1194, -978. No two pieces come within 20 pixels of their finished
        // relation, so none joins by accident.
        for (int n = 1; n <= hexagon_piece_count; ++n)
            put(n, 1000 + 97 * n, -800 - 89 * n);
    }
    static void put(int n, int dx, int dy)
    {
        // dx and dy count from the piece's home, not from where it is now, so a second put
        // replaces the first. Only this piece moves, even when it belongs to a group.
        hexagon.pieces[n].x = hexagon.pieces[n].x0 + dx;
        hexagon.pieces[n].y = hexagon.pieces[n].y0 + dy;
    }
    static int group(int n) { return hexagon.pieces[n].group; }
    // Slot 0 is not used, so the copy starts at slot 1: index 0 of the result is the bottom piece
    // and the last index the top one.
    static std::vector<int> order() { return {hexagon.draw_order.begin() + 1, hexagon.draw_order.end()}; }
};

struct pair_case {
    int a, b;
    bool touching;
};

std::ostream& operator<<(std::ostream& out, const pair_case& c) { return out << c.a << " and " << c.b; }

class neighbour_pairs : public hexagon_rules, public ::testing::WithParamInterface<pair_case> {};

TEST_P(neighbour_pairs, are_looked_up_in_the_list_of_the_lower_numbered_piece)
{
    const pair_case& c = GetParam();
    EXPECT_EQ(are_neighbours(c.a, c.b), c.touching);
}

// Touching pairs such as 1 and 2 are asked both ways round, since the answer must not depend on
// the order of the arguments. A piece is not its own neighbour, as 6 and 6 shows.
INSTANTIATE_TEST_SUITE_P(table, neighbour_pairs,
                         ::testing::Values(pair_case{1, 2, true}, pair_case{2, 1, true}, pair_case{1, 16, true},
                                           pair_case{16, 1, true}, pair_case{12, 16, false}, pair_case{16, 12, false},
                                           pair_case{13, 14, false}, pair_case{1, 3, false}, pair_case{4, 18, true},
                                           pair_case{18, 4, true}, pair_case{11, 22, true}, pair_case{22, 1, false},
                                           pair_case{6, 21, true}, pair_case{6, 6, false}));

TEST_F(hexagon_rules, the_listed_pieces_agree_on_who_touches_whom)
{
    for (int a = 1; a <= hexagon_listed_pieces; ++a)
        for (int b = 1; b <= hexagon_listed_pieces; ++b)
            EXPECT_EQ(are_neighbours(a, b), are_neighbours(b, a)) << a << " and " << b;
}

TEST_F(hexagon_rules, a_list_ends_at_its_first_0_and_rows_past_the_lists_are_empty)
{
    // The first row has thirteen numbers and no closing 0, so reading must also stop at the end of
    // a row. The second has a 9 after its 0, which must be ignored.
    const neighbour_list_type lists[] = {{{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}}, {{7, 0, 9}}};
    read_neighbours(lists);
    EXPECT_TRUE(are_neighbours(1, 14));  // the 13th entry
    EXPECT_TRUE(are_neighbours(2, 7));
    EXPECT_FALSE(are_neighbours(2, 9));  // after the 0
    EXPECT_FALSE(are_neighbours(3, 4));  // rows past the lists are empty
}

struct relation_case {
    int dx, dy;  // piece 2's offset from its finished place beside piece 1
    bool joins;
};

std::ostream& operator<<(std::ostream& out, const relation_case& c) { return out << c.dx << ", " << c.dy; }

class drop_beside : public hexagon_rules, public ::testing::WithParamInterface<relation_case> {};

TEST_P(drop_beside, a_neighbour_joins_when_strictly_within_20_pixels_of_its_place_anywhere_on_the_screen)
{
    const relation_case& c = GetParam();
    scatter_all();
    // The pair meets 300, 200 away from home, so the join cannot depend on being near the finished
    // place.
    put(1, 300, 200);
    put(2, 300 + c.dx, 200 + c.dy);
    // Piece 2 is the dropped one, so piece 1 is the one that moves: with an offset of 19, 19 both
    // end displaced by 319, 219.
    join_after_drop(2);
    if (c.joins) {
        EXPECT_GT(group(2), 0);
        EXPECT_EQ(group(1), group(2));
        // Lined up exactly on the dropped piece.
        EXPECT_EQ(hexagon.pieces[1].x - hexagon.pieces[1].x0, 300 + c.dx);
        EXPECT_EQ(hexagon.pieces[1].y - hexagon.pieces[1].y0, 200 + c.dy);
    } else {
        EXPECT_EQ(group(1), 0);
        EXPECT_EQ(group(2), 0);
        // A drop that joins nothing must not use up a group number either.
        EXPECT_EQ(hexagon.group_counter, 0);
    }
}

// 19 joins and 20 does not, on either side. One axis out of range is enough to refuse, as 5, -20
// shows.
INSTANTIATE_TEST_SUITE_P(relations, drop_beside,
                         ::testing::Values(relation_case{0, 0, true}, relation_case{19, 19, true},
                                           relation_case{-19, -19, true}, relation_case{20, 0, false},
                                           relation_case{0, 20, false}, relation_case{-20, 0, false},
                                           relation_case{5, -20, false}));

TEST_F(hexagon_rules, pieces_12_and_16_join_only_through_piece_1)
{
    scatter_all();
    put(12, 250, 150);
    put(16, 250, 150);
    // Both pieces have the same displacement, so position alone would join them; they stay apart
    // because the table does not list them as neighbours.
    join_after_drop(16);
    EXPECT_EQ(group(12), 0);
    EXPECT_EQ(group(16), 0);
    put(1, 250, 150);
    // Piece 1 touches both, so a single drop gathers all three. The number is 1 because the failed
    // drop before it took none.
    join_after_drop(1);
    EXPECT_EQ(group(1), 1);
    EXPECT_EQ(group(12), 1);
    EXPECT_EQ(group(16), 1);
}

TEST_F(hexagon_rules, groups_are_numbered_in_order_and_merge_under_the_dropped_groups_number)
{
    scatter_all();
    put(1, 300, 100);
    put(2, 300, 100);
    join_after_drop(2);  // group 1
    put(8, -200, 50);
    put(9, -200, 50);
    join_after_drop(9);  // group 2
    put(5, -200, 50);
    join_after_drop(5);  // a lone piece starts group 3, which takes group 2 in
    ASSERT_EQ(group(1), 1);
    ASSERT_EQ(group(5), 3);
    ASSERT_EQ(group(8), 3);
    // The first group carried beside the second: all five under number 1, no new number.
    put(1, -200, 50);
    // put moved piece 1 alone; this brings piece 2 along to the same displacement, as carrying the
    // group would. Otherwise piece 2 would still be at 300, 100.
    align_group(1);
    join_after_drop(1);
    for (int n : {1, 2, 5, 8, 9})
        EXPECT_EQ(group(n), 1) << n;
    EXPECT_EQ(hexagon.group_counter, 3);
    EXPECT_EQ(group(6), 0);
}

TEST_F(hexagon_rules, a_lone_piece_dropped_beside_two_groups_starts_a_third_that_takes_both)
{
    scatter_all();
    put(1, 300, 100);
    put(2, 300, 100);
    join_after_drop(1);
    put(8, 300, 100);
    put(9, 300, 100);
    join_after_drop(8);
    put(5, 300, 100);  // touches 1, 2, 8 and 9
    // Each lone piece that joins on its drop takes the next number, so the drops of 1, 8 and 5
    // take 1, 2 and 3, and the last number replaces both earlier ones.
    join_after_drop(5);
    for (int n : {1, 2, 5, 8, 9})
        EXPECT_EQ(group(n), 3) << n;
}

TEST_F(hexagon_rules, a_group_keeps_the_finished_pictures_shape_round_the_moved_piece)
{
    hexagon.pieces[3].group = hexagon.pieces[7].group = hexagon.pieces[14].group = 4;
    put(7, 123, -45);
    // Piece 7 is the reference: its displacement of 123, -45 is copied to the others, so piece 3
    // goes from 120, 90 to 243, 45.
    align_group(7);
    for (int n : {3, 7, 14}) {
        EXPECT_EQ(hexagon.pieces[n].x, hexagon.pieces[n].x0 + 123) << n;
        EXPECT_EQ(hexagon.pieces[n].y, hexagon.pieces[n].y0 - 45) << n;
    }
    // Piece 4 has the same number as the group but is not in it, so it must stay at home.
    EXPECT_EQ(hexagon.pieces[4].x, hexagon.pieces[4].x0);
}

TEST_F(hexagon_rules, raising_and_sinking_move_the_piece_or_its_group_in_slot_order)
{
    std::vector<int> expected = order();
    raise_group(5);
    // Index 4 of the copy is slot 5, where piece 5 started; taking it out closes the gap and the
    // pieces above move down one slot.
    expected.erase(expected.begin() + 4);
    expected.push_back(5);
    EXPECT_EQ(order(), expected);

    hexagon.pieces[7].group = hexagon.pieces[3].group = 2;
    // The call names piece 7, yet 3 comes first in the result, because the members are moved in
    // the order of their slots and 3 lay lower.
    raise_group(7);
    std::vector<int> raised = {1, 2, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 5, 3, 7};
    EXPECT_EQ(order(), raised);
    sink_group(3);
    // Sinking takes 3 and then 7 to the bottom, each below the one before, so the two end up in
    // the reverse order.
    std::vector<int> sunk = {7, 3, 1, 2, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 5};
    EXPECT_EQ(order(), sunk);
}

TEST_F(hexagon_rules, locking_and_glowing_take_the_whole_group)
{
    hexagon.pieces[2].group = hexagon.pieces[6].group = 3;
    hexagon.pieces[9].group = 1;
    lock_group(6);
    mark_flashed(2);
    for (int n = 1; n <= hexagon_piece_count; ++n) {
        EXPECT_EQ(hexagon.pieces[n].locked, n == 2 || n == 6) << n;
        EXPECT_EQ(hexagon.pieces[n].flashed, n == 2 || n == 6) << n;
    }
    // Piece 11 has group 0, which means no group. Treating 0 as a shared number would lock the
    // other ungrouped pieces with it, such as 12.
    lock_group(11);  // on its own
    EXPECT_EQ(hexagon.pieces[11].locked, 1);
    EXPECT_EQ(hexagon.pieces[12].locked, 0);
}

TEST_F(hexagon_rules, scattering_lands_every_piece_more_than_20_pixels_from_home_on_both_axes)
{
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Each round draws its positions from another seed, so the limits are tried on forty
        // different scatters that can be repeated exactly.
        platform::sim_set_seed(seed);
        platform::seed_random(0);
        for (int n = 1; n <= hexagon_piece_count; ++n)
            hexagon.pieces[n].locked = 1;
        // Homes near the edges leave little room on one side.
        hexagon.pieces[1].x0 = 0;
        hexagon.pieces[1].y0 = 0;
        // With its home at 1024, 768, piece 22 can only land left of 1004 and above 748.
        hexagon.pieces[22].x0 = 1024;
        hexagon.pieces[22].y0 = 768;
        scatter_pieces(1024, 768);
        std::vector<int> sorted = order();
        std::sort(sorted.begin(), sorted.end());
        for (int n = 1; n <= hexagon_piece_count; ++n) {
            const piece_type& p = hexagon.pieces[n];
            EXPECT_GT(std::abs(p.x - p.x0), snap_tolerance) << "seed " << seed << " piece " << n;
            EXPECT_GT(std::abs(p.y - p.y0), snap_tolerance) << "seed " << seed << " piece " << n;
            EXPECT_TRUE(p.x >= 0 && p.x <= 1024 && p.y >= 0 && p.y <= 768) << "seed " << seed << " piece " << n;
            EXPECT_EQ(p.locked, 0);
            // Whatever order the scatter leaves, its sorted slots must read 1 to 22: a piece lost
            // or entered twice would break the sequence.
            EXPECT_EQ(sorted[n - 1], n) << "seed " << seed;
        }
    }
    platform::sim_set_seed(1);  // the seed outlives the test
}

TEST_F(hexagon_rules, a_piece_with_no_room_far_from_home_goes_to_the_far_end_instead_of_searching_for_ever)
{
    // A (damaged) picture as wide as the screen and nearly as high: no x lies 20 pixels from a
    // home at 5; y still finds its few far places.
    hexagon.pieces[1].img = platform::create_image(1024, 740);
    hexagon.pieces[1].x0 = 5;
    hexagon.pieces[1].y0 = 3;
    scatter_pieces(1024, 768);
    // The only x that keeps the picture on the screen is 0, five pixels from home, so the far end
    // has to be taken although it is too near.
    EXPECT_EQ(hexagon.pieces[1].x, 0);
    // A height of 740 leaves y from 0 to 28, and being more than 20 from a home at 3 leaves 24 to
    // 28.
    EXPECT_GT(hexagon.pieces[1].y, 3 + snap_tolerance);
    EXPECT_LE(hexagon.pieces[1].y, 28);
}

}  // namespace
