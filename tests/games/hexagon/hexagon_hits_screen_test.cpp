// Grab points: where a click picks a piece up as the player sees it, checked by clicking there.
#include <gtest/gtest.h>

#include <cstdlib>

#include "games/hexagon/hexagon_hits.h"
#include "games/hexagon/jigsaw_board.h"
#include "platform/pictures/image.h"

namespace {

using grab_test = jigsaw_test;

// The grab point of piece n, and whether a click there picks n up.
bool grab_picks_up(int n, int& gx, int& gy)
{
    // When there is no grab point the helper returns before any press, so the board stays
    // untouched.
    if (!grab_point(n, gx, gy))
        return false;
    press_at(gx, gy);
    run_pass();
    // The answer is stored before the second click, because putting the piece down sets
    // dragged_piece back to 0.
    const bool picked = hexagon.dragged_piece == n;
    // This tests for whichever piece was taken up, not just n, so a wrong pick is put down too and
    // the next call starts with an empty pointer.
    if (hexagon.dragged_piece != 0) {
        press_at(gx, gy);  // put it down where it was
        run_pass();
    }
    return picked;
}

TEST_F(grab_test, a_piece_alone_is_grabbed_near_its_middle)
{
    deal();
    run_pass();
    put(6, 250, 120);
    int gx = 0, gy = 0;
    ASSERT_TRUE(grab_picks_up(6, gx, gy));
    const int w = platform::image_width(piece(6).img), h = platform::image_height(piece(6).img);
    EXPECT_LT(std::abs(gx - (piece(6).x + w / 2)), w / 4);
    EXPECT_LT(std::abs(gy - (piece(6).y + h / 2)), h / 4);
}

TEST_F(grab_test, a_piece_half_under_another_is_grabbed_where_it_shows)
{
    deal();
    run_pass();
    put(6, 250, 120);
    piece(9).x = piece(6).x + 40;
    piece(9).y = piece(6).y;
    raise_group(9);
    int gx = 0, gy = 0;
    ASSERT_TRUE(grab_point(6, gx, gy));
    // Piece 9 starts 40 pixels right of piece 6, so the point must lie less than 60 pixels from
    // the left edge of piece 6.
    EXPECT_LT(gx, piece(9).x + 20) << "left of the piece on top";
    ASSERT_TRUE(grab_picks_up(6, gx, gy));
    // Piece 6 now lies on top, having just been put down, so piece 9 has to be found where it
    // shows.
    ASSERT_TRUE(grab_picks_up(9, gx, gy)) << "the piece on top too";
}

TEST_F(grab_test, a_piece_under_the_corner_icon_is_grabbed_beside_it)
{
    deal();
    run_pass();
    int ix = 0, iy = 0;
    ASSERT_TRUE(find_corner_icon_pixel(ix, iy));
    // The piece's middle on the icon.
    piece(12).x = ix - platform::image_width(piece(12).img) / 2;
    piece(12).y = iy - platform::image_height(piece(12).img) / 2;
    int gx = 0, gy = 0;
    ASSERT_TRUE(grab_picks_up(12, gx, gy));
    EXPECT_EQ(app.screen, "puzzle") << "the click went to the piece, not the menu";
}

TEST_F(grab_test, nothing_is_grabbed_while_a_click_would_do_something_else)
{
    deal();
    run_pass();
    put(6, 250, 120);
    put(9, 0, -300);
    int gx = 0, gy = 0;
    piece(9).locked = 1;
    EXPECT_FALSE(grab_point(9, gx, gy)) << "a locked piece";
    grab(6);
    EXPECT_FALSE(grab_point(6, gx, gy)) << "the carried piece";
    drop_at(piece(6).x, piece(6).y);
    // The same piece has a grab point again once it is down, which proves the refusal above came
    // from its being carried.
    ASSERT_TRUE(grab_point(6, gx, gy));
    hexagon.shatter_active = 1;
    EXPECT_FALSE(grab_point(6, gx, gy)) << "during the flight a click ends it";
    hexagon.shatter_active = 0;
    app.screen = "menu";
    EXPECT_FALSE(grab_point(6, gx, gy)) << "the jigsaw not on screen";
}

}  // namespace
