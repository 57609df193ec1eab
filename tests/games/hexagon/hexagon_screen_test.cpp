/*
 * Plays the jigsaw as a player would and checks the pixels, sounds, files and global state that
 * result. A test sets the pointer or a press and then calls run_pass, since input takes effect
 * only in the next pass. The tests go from loading and the opening flight through carrying,
 * joining and snapping to the wipe that ends the puzzle. Others clear the state in memory and
 * start again from the save files, so that what comes back can only have been read from disk. The
 * last ones feed in damaged saves and damaged content.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "core/main_loop.h"
#include "core/progress_file.h"
#include "core/quit.h"
#include "core/state.h"
#include "core/world_records.h"
#include "games/hexagon/hexagon_file.h"
#include "games/hexagon/hexagon_hits.h"
#include "games/hexagon/jigsaw_board.h"
#include "platform/pictures/image.h"
#include "platform/sound/audio.h"
#include "platform/system/clock.h"
#include "platform/system/system.h"
#include "support/content_copy.h"

namespace {

using hexagon_screen_test = jigsaw_test;

TEST_F(hexagon_screen_test, loading_builds_the_finished_picture_on_the_blue_table)
{
    load_hexagon();
    EXPECT_TRUE(hexagon.loaded);
    EXPECT_RGB_NEAR(screen_pixel(3, 3), board_blue, "the table");
    for (int n : {1, 6, 12, 22}) {
        EXPECT_EQ(piece(n).x, piece(n).x0);
        EXPECT_EQ(hexagon.draw_order[n], n);
        // inside gives a point on the piece's own picture, counted from its corner, so the same
        // px, py serve for the screen and for the content file.
        const auto [px, py] = inside(n);
        EXPECT_RGB_NEAR(screen_pixel(piece(n).x0 + px, piece(n).y0 + py), content_pixel(piece_file(n), px, py).c,
                        "piece " + std::to_string(n) + " at home");
    }
    // Loading has to fill the neighbour table as well as the pictures; without it no two pieces
    // could join.
    EXPECT_TRUE(are_neighbours(7, 22));
}

TEST_F(hexagon_screen_test, a_fresh_start_bursts_the_picture_apart_in_200_steps)
{
    run_pass();
    ASSERT_TRUE(hexagon.loaded);
    EXPECT_EQ(audio_calls("play", "music/shatter.ogg"), 1);
    ASSERT_EQ(hexagon.shatter_active, 1);
    // The flight starts from the finished picture.
    const int top = hexagon.draw_order[hexagon_piece_count];
    const auto [px, py] = inside(top);
    const rgb at_home = content_pixel(piece_file(top), px, py).c;
    EXPECT_RGB_NEAR(screen_pixel(piece(top).x0 + px, piece(top).y0 + py), at_home, "the top piece at home");
    // The pass that loaded the puzzle and started the flight counts as the first. The limit of 400
    // keeps a flight that never ends from hanging the test.
    int passes = 1;
    while (hexagon.shatter_active && passes < 400) {
        run_pass();
        ++passes;
    }
    EXPECT_EQ(hexagon.shatter_step, shatter_steps);
    EXPECT_GE(passes, shatter_steps);
    // xa and ya are the position during the flight, x and y the place to land; the two must meet,
    // or the piece would jump when the flight ends.
    EXPECT_NEAR(piece(top).xa, piece(top).x, 0.5);
    EXPECT_NEAR(piece(top).ya, piece(top).y, 0.5);
    // One more pass draws the board with the flight over, which is what the next check reads.
    run_pass();
    EXPECT_RGB_NEAR(screen_pixel(piece(top).x + px, piece(top).y + py), at_home, "the top piece where it landed");
    for (int n = 1; n <= hexagon_piece_count; ++n) {
        const piece_type& p = piece(n);
        EXPECT_GT(std::abs(p.x - p.x0), snap_tolerance) << n;
        EXPECT_GT(std::abs(p.y - p.y0), snap_tolerance) << n;
        // The whole picture has to be on the screen, not just its corner, so the width is added
        // before comparing with 1024.
        EXPECT_TRUE(p.x >= 0 && p.x + platform::image_width(p.img) <= 1024) << n;
        EXPECT_TRUE(p.y >= 0 && p.y + platform::image_height(p.img) <= 768) << n;
    }
}

TEST_F(hexagon_screen_test, a_click_during_the_flight_ends_it_with_the_pieces_where_they_land)
{
    run_pass();
    for (int k = 0; k < 20; ++k)
        run_pass();
    ASSERT_EQ(hexagon.shatter_active, 1);
    press_at(520, 30);
    run_pass();
    EXPECT_EQ(hexagon.shatter_active, 0);
    EXPECT_EQ(hexagon.dragged_piece, 0);  // the click only ended the flight
    EXPECT_EQ(app.screen, "puzzle");
    // The click's own pass only has to end the flight; the pixel is checked after another pass has
    // drawn the pieces at rest.
    run_pass();
    const int top = hexagon.draw_order[hexagon_piece_count];
    const auto [px, py] = inside(top);
    EXPECT_RGB_NEAR(screen_pixel(piece(top).x + px, piece(top).y + py), content_pixel(piece_file(top), px, py).c,
                    "the top piece where it landed");
}

TEST_F(hexagon_screen_test, a_saved_puzzle_resumes_without_a_flight)
{
    // After the leading line each piece has five lines: group, x, y, locked and, last, its number.
    // Piece 22 gets x 30 + 220 = 250 and y 422, the values checked below.
    std::string file = "0\r\n";
    for (int n = 1; n <= hexagon_piece_count; ++n)
        file += "0\r\n" + std::to_string(30 + 10 * n) + "\r\n" + std::to_string(400 + n) + "\r\n0\r\n" +
                std::to_string(n) + "\r\n";
    write_file(save_path("Quarm_hexagon2.txt"), file);
    run_pass();
    EXPECT_EQ(hexagon.shatter_active, 0);
    EXPECT_EQ(audio_calls("play", "music/shatter.ogg"), 0);
    EXPECT_EQ(piece(22).x, 250);
    EXPECT_EQ(piece(22).y, 422);
    const auto [px, py] = inside(22);
    EXPECT_RGB_NEAR(screen_pixel(250 + px, 422 + py), content_pixel(piece_file(22), px, py).c, "piece 22 on top");
}

struct drop_case {
    int dx, dy;
    bool snaps;
};

std::ostream& operator<<(std::ostream& out, const drop_case& c) { return out << c.dx << ", " << c.dy; }

class drop_near_home : public jigsaw_test, public ::testing::WithParamInterface<drop_case> {};

TEST_P(drop_near_home, snaps_and_locks_strictly_within_20_pixels_on_both_axes)
{
    const drop_case& c = GetParam();
    deal();
    // The piece is taken up 250, 120 away from home, far outside the snapping distance, so only
    // the place of the drop decides.
    lift(6, 250, 120);
    drop_home_plus(c.dx, c.dy);
    EXPECT_EQ(hexagon.dragged_piece, 0);
    EXPECT_EQ(piece(6).locked, c.snaps ? 1 : 0);
    // A snapped piece goes exactly home, while one that misses stays at the very offset it was
    // dropped at, with no partial correction.
    EXPECT_EQ(piece(6).x, piece(6).x0 + (c.snaps ? 0 : c.dx));
    EXPECT_EQ(piece(6).y, piece(6).y0 + (c.snaps ? 0 : c.dy));
    EXPECT_EQ(hexagon.flash_piece, c.snaps ? 6 : 0);
    // Snapped pieces go under the loose ones, dropped ones stay on top.
    EXPECT_EQ(hexagon.draw_order[c.snaps ? 1 : hexagon_piece_count], 6);
}

INSTANTIATE_TEST_SUITE_P(drops, drop_near_home,
                         ::testing::Values(drop_case{19, 19, true}, drop_case{-19, 19, true}, drop_case{19, -19, true},
                                           drop_case{0, 0, true}, drop_case{20, 0, false}, drop_case{0, 20, false},
                                           drop_case{-20, -20, false}, drop_case{5, -20, false}));

// A press on the piece, the pointer carried by (mx, my) on the way, and the button let go with
// the piece's corner at home + (dx, dy).
struct let_go_case {
    const char* what;
    int mx, my;  // the furthest the pointer strays from the press before the release
    int dx, dy;
    bool drops, snaps;
};

std::ostream& operator<<(std::ostream& out, const let_go_case& c) { return out << c.what; }

class letting_go : public jigsaw_test, public ::testing::WithParamInterface<let_go_case> {};

// The press is replayed in three steps: take the piece up, move the pointer by the stray, release
// at the target. How far the pointer strayed decides whether the release counts as a drop or the
// piece stays on the pointer.
TEST_P(letting_go, after_a_drag_drops_the_piece_as_a_click_there_would)
{
    const let_go_case& c = GetParam();
    deal();
    lift(6, 250, 120);
    // The corner plus the drag offset is the point where the pointer took hold, so this gives back
    // the place of the press.
    const int press_x = piece(6).x + hexagon.drag_dx, press_y = piece(6).y + hexagon.drag_dy;
    point_at(press_x + c.mx, press_y + c.my);
    // The stray needs a pass of its own, or the game would see only the release and miss how far
    // the pointer had been.
    run_pass();
    // The pointer is aimed so that the piece's corner, not the pointer itself, comes to home +
    // (dx, dy).
    release_at(piece(6).x0 + c.dx + hexagon.drag_dx, piece(6).y0 + c.dy + hexagon.drag_dy);
    run_pass();
    EXPECT_EQ(hexagon.dragged_piece, c.drops ? 0 : 6);
    EXPECT_EQ(piece(6).locked, c.snaps ? 1 : 0);
    // This holds for a piece still carried too, because it follows the pointer: in the trembling
    // case it is at home + (252, 121).
    EXPECT_EQ(piece(6).x, piece(6).x0 + (c.snaps ? 0 : c.dx));
    EXPECT_EQ(piece(6).y, piece(6).y0 + (c.snaps ? 0 : c.dy));
    EXPECT_EQ(hexagon.flash_piece, c.snaps ? 6 : 0);
    if (c.drops)
        return;
    // Not a drag: the piece stays on the pointer, and the next click puts it down.
    point_at(piece(6).x0 + 40 + hexagon.drag_dx, piece(6).y0 + 30 + hexagon.drag_dy);
    run_pass();
    EXPECT_EQ(hexagon.dragged_piece, 6);
    drop_home_plus(3, -2);
    EXPECT_EQ(hexagon.dragged_piece, 0);
    EXPECT_EQ(piece(6).locked, 1);
}

// The third and fourth cases both let go at 250, 120, right where the press was. Only the stray of
// -30, 25 makes one of them a drag, so the furthest distance counts and not the final one.
INSTANTIATE_TEST_SUITE_P(releases, letting_go,
                         ::testing::Values(let_go_case{"dragged home", 0, 0, 12, -7, true, true},
                                           let_go_case{"dragged away", 0, 0, 90, 60, true, false},
                                           let_go_case{"dragged out and back to the press", -30, 25, 250, 120, true,
                                                       false},
                                           let_go_case{"pressed and let go on the spot", 0, 0, 250, 120, false, false},
                                           let_go_case{"trembling within four pixels", 3, -2, 252, 121, false, false}));

TEST_F(hexagon_screen_test, a_snapped_piece_glows_for_400_ms)
{
    deal();
    lift(6, 250, 120);
    drop_home_plus(3, -4);
    ASSERT_EQ(hexagon.flash_piece, 6);
    const int snapped_at = hexagon.flash_time;
    // Left of the piece, inside its glow.
    const int x = piece(6).x0 - 15, y = piece(6).y0 + 96;
    // The glow picture reaches glow_margin beyond the piece on each side, so a point 15 left of
    // the piece is at glow_margin - 15 in it.
    const picture_pixel glow = content_pixel("images/hexagon2/glow/6.png", x - piece(6).x0 + glow_margin,
                                             y - piece(6).y0 + glow_margin);
    // A glow nearly transparent here would look like the bare table, and the checks below would
    // prove nothing.
    ASSERT_GT(glow.a, 0.1f);
    // Passes run each 20 ms: the one at exactly 400 ms still glows, the next does not.
    while (platform::millisecs() - snapped_at <= glow_ms) {
        run_pass();
        // The glow is blended over the table by its own alpha, so the expected colour is a mix of
        // the two.
        EXPECT_RGB_NEAR(screen_pixel(x, y), mix(glow.c, glow.a, board_blue), "glowing");
    }
    EXPECT_EQ(hexagon.flash_piece, 6);
    // flashed stays 0 as long as the glow runs and is set only by the pass that ends it.
    EXPECT_EQ(piece(6).flashed, 0);
    run_pass();
    EXPECT_EQ(hexagon.flash_piece, 0);
    EXPECT_EQ(piece(6).flashed, 1);
    run_pass();  // the pass that ended the glow drew it one last time
    EXPECT_RGB_NEAR(screen_pixel(x, y), board_blue, "the glow over");
    EXPECT_EQ(app.screen, "puzzle");
}

TEST_F(hexagon_screen_test, neighbours_put_together_anywhere_move_and_lock_as_one)
{
    deal();
    put(1, 300, 150);
    lift(2, -120, 260);
    // The drop misses the exact relation to piece 1 by 7 and -12, both under 20, so the two join.
    drop_home_plus(300 + 7, 150 - 12);
    ASSERT_GT(piece(2).group, 0);
    EXPECT_EQ(piece(1).group, piece(2).group);
    // The group lines up on the piece just put down.
    EXPECT_EQ(piece(1).x, piece(1).x0 + 307);
    EXPECT_EQ(piece(2).x, piece(2).x0 + 307);
    EXPECT_EQ(piece(1).y, piece(1).y0 + 138);

    grab(1);
    // The pointer moves by -60, 40 from where it holds piece 1, which takes the pair from 307, 138
    // to 247, 178.
    point_at(piece(1).x + hexagon.drag_dx - 60, piece(1).y + hexagon.drag_dy + 40);
    run_pass();
    EXPECT_EQ(piece(1).x, piece(1).x0 + 247);
    EXPECT_EQ(piece(2).x, piece(2).x0 + 247);
    EXPECT_EQ(piece(2).y, piece(2).y0 + 178);

    // The carried piece is 10, -12 from home, and since the group shares one displacement, both
    // pieces snap and lock together.
    drop_home_plus(10, -12);
    for (int n : {1, 2}) {
        EXPECT_EQ(piece(n).locked, 1) << n;
        EXPECT_EQ(piece(n).x, piece(n).x0) << n;
        EXPECT_EQ(piece(n).y, piece(n).y0) << n;
    }
    EXPECT_EQ(piece(5).locked, 0);
}

TEST_F(hexagon_screen_test, a_group_that_snaps_glows_round_its_pieces_with_their_pictures_on_top)
{
    deal();
    put(1, 300, 150);
    lift(2, 300, 150);
    // This drop matches piece 1 exactly and makes the group; it is far from home, so nothing glows
    // yet.
    drop_home_plus(300, 150);
    grab(2);
    drop_home_plus(0, 0);
    // flash_piece holds only the piece that was carried; the glow round piece 1 has to come from
    // the shared group.
    ASSERT_EQ(hexagon.flash_piece, 2);
    run_pass();
    for (int n : {1, 2}) {
        const auto [px, py] = inside(n);
        EXPECT_RGB_NEAR(screen_pixel(piece(n).x0 + px, piece(n).y0 + py), content_pixel(piece_file(n), px, py).c,
                        "piece " + std::to_string(n) + " over its glow");
    }
    const int x = piece(1).x0 - 15, y = piece(1).y0 + 96;
    // The point 15 left of the piece and 96 down is 20, 131 in the glow picture, which corresponds
    // to a margin of 35.
    const picture_pixel glow = content_pixel("images/hexagon2/glow/1.png", 20, 131);
    EXPECT_RGB_NEAR(screen_pixel(x, y), mix(glow.c, glow.a, board_blue), "the glow left of piece 1");
}

TEST_F(hexagon_screen_test, a_locked_piece_chimes_and_lets_a_loose_piece_below_it_be_taken)
{
    deal();
    put(6, 0, 0);
    piece(6).locked = 1;
    // The locked piece is raised to the top so that the press is sure to meet it before another
    // piece.
    raise_group(6);
    const auto [px, py] = inside(6);
    const int x = piece(6).x0 + px, y = piece(6).y0 + py;
    press_at(x, y);
    run_pass();
    EXPECT_EQ(audio_calls("play", "sound/chimes.ogg"), 1);
    EXPECT_EQ(hexagon.dragged_piece, 0);

    // A loose piece under the locked one, at the same spot.
    const auto [qx, qy] = inside(9);
    // Piece 9 is moved so that a solid point of its picture lies exactly under the spot to be
    // pressed.
    piece(9).x = x - qx;
    piece(9).y = y - qy;
    sink_group(9);
    press_at(x, y);
    run_pass();
    // The click chimes again for the locked piece and still goes on to the loose one beneath, so
    // one press has both effects.
    EXPECT_EQ(audio_calls("play", "sound/chimes.ogg"), 2);
    EXPECT_EQ(hexagon.dragged_piece, 9);
}

TEST_F(hexagon_screen_test, the_corner_icon_takes_no_click_while_a_piece_is_carried)
{
    deal();
    lift(6, 250, 120);
    int ix = 0, iy = 0;
    ASSERT_TRUE(find_corner_icon_pixel(ix, iy));
    press_at(ix, iy);
    run_pass();
    EXPECT_EQ(app.screen, "puzzle");
    EXPECT_EQ(hexagon.dragged_piece, 0);
    // The click was taken as a drop: the corner lands at the pointer less the drag offset, which
    // can still be read after the piece is down.
    EXPECT_EQ(piece(6).x, ix - hexagon.drag_dx);
    // The piece now lies under the icon: with nothing carried the icon still opens the menu.
    press_at(ix, iy);
    run_pass();
    EXPECT_EQ(app.screen, "menu");
    EXPECT_EQ(app.menu_return, "puzzle");
    EXPECT_EQ(hexagon.dragged_piece, 0);
}

struct leave_case {
    const char* entered_from;
    int previous_scene;
    int lands_in;
};

// The value is printed when a case fails, so both parts that choose the way out are shown.
std::ostream& operator<<(std::ostream& out, const leave_case& c)
{
    return out << c.entered_from << " " << c.previous_scene;
}

class right_click_leaves : public jigsaw_test, public ::testing::WithParamInterface<leave_case> {};

TEST_P(right_click_leaves, for_the_scene_it_was_entered_from_or_else_scene_36)
{
    const leave_case& c = GetParam();
    // The way in is read from these two fields, so they are set before the first pass of the
    // puzzle.
    app.menu_return = c.entered_from;
    app.previous_scene = c.previous_scene;
    deal();
    run_pass();
    press_at(500, 400, platform::mouse_right);
    run_pass();
    EXPECT_EQ(app.screen, "scene");
    EXPECT_EQ(app.scene_no, c.lands_in);
    // Leaving records scene 4 as the one just left, whatever scene the player goes to.
    EXPECT_EQ(app.previous_scene, 4);
    // The click must be used up here, or the scene now on the screen would act on it as well.
    EXPECT_EQ(app.right_click, 0);
}

// previous_scene counts only when the way in was a scene. From the book, or with "puzzle" there as
// the corner icon leaves it, the 5 is ignored and 36 is used.
INSTANTIATE_TEST_SUITE_P(ways_out, right_click_leaves,
                         ::testing::Values(leave_case{"scene", 36, 36}, leave_case{"scene", 5, 5},
                                           leave_case{"puzzle_book", 5, 36}, leave_case{"puzzle", 5, 36}));

TEST_F(hexagon_screen_test, a_restart_brings_back_joined_and_locked_pieces_and_no_carried_one)
{
    deal();
    put(1, 300, 150);
    lift(2, 300, 150);
    drop_home_plus(300, 150);
    lift(10, 200, -150);
    drop_home_plus(4, 4);
    ASSERT_EQ(piece(10).locked, 1);
    lift(5, -150, 200);
    // The wanted corner is 610, 333; adding the drag offset gives the pointer position that
    // carries the piece there.
    point_at(610 + hexagon.drag_dx, 333 + hexagon.drag_dy);
    run_pass();
    ASSERT_EQ(piece(5).x, 610);
    save_progress();  // as leaving the program does

    // Clearing the state in memory makes the save file the only source for the checks that follow.
    reset_game_state();
    enter_puzzle();
    run_pass();
    EXPECT_EQ(hexagon.shatter_active, 0);
    // A piece that was carried at the time of the save comes back lying at its last carried place,
    // not on the pointer.
    EXPECT_EQ(hexagon.dragged_piece, 0);
    EXPECT_EQ(piece(5).x, 610);
    EXPECT_EQ(piece(5).y, 333);
    EXPECT_GT(piece(1).group, 0);
    EXPECT_EQ(piece(2).group, piece(1).group);
    grab(2);
    point_at(piece(2).x + hexagon.drag_dx + 30, piece(2).y + hexagon.drag_dy + 20);
    run_pass();
    // Moving piece 2 by 30, 20 takes piece 1 from 300, 150 to 330, 170, so the restored group
    // still moves as one.
    EXPECT_EQ(piece(1).x, piece(1).x0 + 330);
    EXPECT_EQ(piece(1).y, piece(1).y0 + 170);
    // The pair has to be put down first, since the next press would otherwise drop it and never
    // reach piece 10.
    drop_home_plus(300, 150);

    raise_group(10);
    const auto [px, py] = inside(10);
    press_at(piece(10).x + px, piece(10).y + py);
    run_pass();
    EXPECT_EQ(audio_calls("play", "sound/chimes.ogg"), 1);
    EXPECT_EQ(hexagon.dragged_piece, 0);
}

// Every piece home and locked but piece 6, which is carried.
class last_piece : public jigsaw_test {
protected:
    void SetUp() override
    {
        jigsaw_test::SetUp();
        run_pass();  // loads, saves the puzzle found
        // This click ends the opening flight, because no piece can be taken up while it runs.
        press_at(520, 30);
        run_pass();  // no flight
        for (int n = 1; n <= hexagon_piece_count; ++n) {
            put(n, 0, 0);
            // The locks are written directly and not earned by drops, so the only snap that can
            // finish the puzzle is that of piece 6.
            piece(n).locked = n == 6 ? 0 : 1;
        }
        lift(6, 250, 120);
        // Saving now makes sure that a jigsaw file exists, so the tests can see it disappear when
        // the puzzle is solved.
        save_progress();
        ASSERT_TRUE(std::filesystem::exists(save_path("Quarm_hexagon2.txt")));
    }
};

TEST_F(last_piece, completes_400_ms_after_its_snap_with_the_music_the_wipe_and_scene_4)
{
    drop_home_plus(-8, 11);
    // Solved, and saved so, from the snap itself.
    EXPECT_EQ(world.puzzles[1].solved, 1);
    EXPECT_EQ(read_file(save_path("Quarm.txt")).substr(0, 6), "1\r\n1\r\n");
    EXPECT_FALSE(std::filesystem::exists(save_path("Quarm_hexagon2.txt")));
    const int snapped_at = hexagon.flash_time;
    // The passes run until more than 400 ms have gone by since the snap; until then neither the
    // music nor the change of scene may come.
    while (platform::millisecs() - snapped_at <= glow_ms)
        run_pass();
    EXPECT_EQ(app.screen, "puzzle");
    EXPECT_EQ(audio_calls("play", "music/guitar.ogg"), 0);

    const long frames = platform::presented_frames();
    const int clock = platform::millisecs();
    // The whole wipe runs inside this single pass, so the frame count and the clock are taken just
    // before it.
    run_pass();
    EXPECT_EQ(audio_calls("play", "music/guitar.ogg"), 1);
    EXPECT_EQ(audio_calls("stop", "music/guitar.ogg"), 0);
    EXPECT_EQ(world.puzzles[1].solved, 1);
    EXPECT_EQ(app.screen, "scene");
    EXPECT_EQ(app.scene_no, 4);
    EXPECT_EQ(app.previous_scene, 4);
    // A frame a row, each at least 17 ms: about 13 seconds.
    EXPECT_GE(platform::presented_frames() - frames, 768);
    // 768 rows at 17 ms each make 13056 ms, and the upper limit allows one second more.
    EXPECT_GE(platform::millisecs() - clock, 768 * 17);
    EXPECT_LT(platform::millisecs() - clock, 768 * 17 + 1000);
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{512, 384}, std::pair{1000, 760}, std::pair{300, 700}})
        EXPECT_RGB_NEAR(screen_pixel(x, y), content_pixel("scene/4.jpg", x, y).c, "scene 4 uncovered");
    // Neither the wipe nor the change of scene may write the jigsaw file again, or a restart would
    // find an unfinished puzzle.
    EXPECT_FALSE(std::filesystem::exists(save_path("Quarm_hexagon2.txt")));
    EXPECT_EQ(read_file(save_path("Quarm.txt")).substr(0, 6), "1\r\n1\r\n");
    run_pass();  // the plaza, solved, stays a scene
    EXPECT_EQ(app.screen, "scene");
}

// A quit at any pass of the glow after the last snap: the next start finds the puzzle solved and
// the player in the plaza, with nothing to burst apart again.
class quit_after_the_last_snap : public last_piece, public ::testing::WithParamInterface<int> {
protected:
    // Repeats the start of the program after a quit: the state is cleared, the folders and the
    // player are given again, and only then is progress loaded. Whatever is solved afterwards was
    // therefore on disk at the moment of the quit.
    void expect_solved_on_the_next_start()
    {
        reset_game_state();
        app.data_dir = content_dir();
        app.save_dir = save_dir;
        load_content();
        give_player_icon("Quarm");
        load_progress();
        resume_play();
        EXPECT_EQ(world.puzzles[1].solved, 1);
        EXPECT_EQ(app.screen, "scene");
        EXPECT_EQ(app.scene_no, 4);
        // One pass in the plaza shows that the solved puzzle does not send the player back into
        // the jigsaw.
        run_pass();
        EXPECT_EQ(app.screen, "scene");
        EXPECT_FALSE(hexagon.loaded) << "the jigsaw is not opened again";
        EXPECT_FALSE(std::filesystem::exists(save_path("Quarm_hexagon2.txt")));
    }
};

TEST_P(quit_after_the_last_snap, in_the_glow_keeps_the_puzzle_solved)
{
    drop_home_plus(3, -4);
    // The parameter is the number of passes before the quit, 0 to 19, so at most 380 of the 400 ms
    // have gone by.
    for (int pass = 0; pass < GetParam(); ++pass)
        run_pass();
    ASSERT_NE(hexagon.flash_piece, 0) << "still glowing";
    // In the tests the end of the program arrives as an exception, so the test can go on and start
    // again in the same process.
    EXPECT_THROW(quit_game(), platform::program_exit);
    expect_solved_on_the_next_start();
}

// The glow lasts 400 ms: 20 passes of 20 ms, and the one that ends it starts the wipe.
INSTANTIATE_TEST_SUITE_P(passes, quit_after_the_last_snap, ::testing::Range(0, 20));

// This one runs once as a plain test and has no parameter, so GetParam must not be called in it.
TEST_F(quit_after_the_last_snap, in_the_wipe_keeps_the_puzzle_solved)
{
    drop_home_plus(3, -4);
    // The request to end arrives once the glow is over and the wipe runs, still on the puzzle.
    bool asked = false;
    // The wipe does not return to the test between frames, so the request has to come from the
    // input source, which is asked for input while the wipe runs.
    platform::sim_set_input_source([&asked] {
        // No glow while the screen is still the puzzle means the wipe, and asked makes sure that
        // the request is sent only once.
        if (!asked && hexagon.flash_piece == 0 && app.screen == "puzzle") {
            asked = true;
            platform::sim_push_event({platform::event_kind::terminate, 0, 0});
        }
    });
    EXPECT_THROW(for (int pass = 0; pass < 100; ++pass) run_pass(), platform::program_exit);
    // The source refers to the local variable asked, so it has to be removed before the test
    // returns.
    platform::sim_set_input_source(nullptr);
    EXPECT_TRUE(asked);
    EXPECT_EQ(audio_calls("play", "music/guitar.ogg"), 1) << "in the wipe";
    expect_solved_on_the_next_start();
}

// A saved jigsaw that passes every range check but could still strand the player.
class damaged_jigsaw : public hexagon_screen_test {
protected:
    // Quarm's jigsaw file with every piece as given; the others at home, loose, each its own.
    void write_jigsaw(const std::function<void(int n, int& group, int& x, int& y, int& locked)>& piece_at)
    {
        // The board is loaded first because the homes, which serve as the default positions, come
        // from the content.
        load_hexagon();
        std::string lines = "1\r\n";
        for (int n = 1; n <= hexagon_piece_count; ++n) {
            int group = 0, x = piece(n).x0, y = piece(n).y0, locked = 0;
            // The callback gets the values by reference and changes only those it wants to damage.
            piece_at(n, group, x, y, locked);
            for (int v : {group, x, y, locked, n})
                lines += std::to_string(v) + "\r\n";
        }
        write_file(save_path("Quarm_hexagon2.txt"), lines);
        // The board loaded above is dropped, so the test's next pass has to read the file just
        // written.
        reset_game_state();
        enter_puzzle();
    }
};

TEST_F(damaged_jigsaw, a_piece_or_group_nothing_of_which_shows_comes_back_where_the_scatter_puts_pieces)
{
    // Piece 3 alone far right; pieces 1 and 2 joined, both far left; piece 9 just inside.
    write_jigsaw([](int n, int& group, int& x, int&, int&) {
        if (n == 3)
            x = 3072;
        if (n == 1 || n == 2) {
            group = 1;
            // Both pieces move by the same 2000, so the group keeps its shape while all of it lies
            // off the screen.
            x -= 2000;
        }
        if (n == 9)
            x = 1024 - 12;
    });
    // At x 1012 the leftmost 12 columns of piece 9 are still on the screen, which is enough to
    // leave it alone.
    const int kept_x = 1024 - 12;
    run_pass();
    for (int n : {3, 1}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(shows_on_screen(n));
        // More than 20 pixels on both axes keeps the returned piece out of the snapping distance
        // of its home.
        EXPECT_GT(std::abs(piece(n).x - piece(n).x0), 20);
        EXPECT_GT(std::abs(piece(n).y - piece(n).y0), 20);
        int gx = 0, gy = 0;
        EXPECT_TRUE(grab_point(n, gx, gy)) << "the player can take it up";
    }
    // Piece 1 was checked for the group; piece 2 must have moved by the same amount.
    EXPECT_EQ(piece(2).x - piece(1).x, piece(2).x0 - piece(1).x0) << "the group keeps its shape";
    EXPECT_EQ(piece(2).y - piece(1).y, piece(2).y0 - piece(1).y0);
    EXPECT_EQ(piece(9).x, kept_x) << "a piece that shows stays where it was saved";
}

TEST_F(damaged_jigsaw, with_every_piece_locked_completes_the_puzzle)
{
    // No snap happens in this run, so the finished board has to be recognised from the loaded
    // locks alone.
    write_jigsaw([](int, int&, int&, int&, int& locked) { locked = 1; });  // all at home
    run_pass();
    EXPECT_EQ(world.puzzles[1].solved, 1);
    EXPECT_EQ(audio_calls("play", "music/guitar.ogg"), 1);
    EXPECT_EQ(app.screen, "scene");
    EXPECT_EQ(app.scene_no, 4);
    EXPECT_FALSE(std::filesystem::exists(save_path("Quarm_hexagon2.txt")));
    EXPECT_EQ(read_file(save_path("Quarm.txt")).substr(0, 6), "1\r\n1\r\n");
    // A further pass must leave the scene standing, with the puzzle solved and its file gone.
    run_pass();
    EXPECT_EQ(app.screen, "scene") << "the plaza does not open the jigsaw again";
}

struct damaged_list_case {
    const char* name;
    const char* own_file;  // in images/hexagon2/, written with `bytes` (null: left missing)
    const char* bytes;
    const char* message;  // followed by the file's path
};

std::ostream& operator<<(std::ostream& out, const damaged_list_case& c) { return out << c.name; }

class damaged_pieces : public hexagon_screen_test, public ::testing::WithParamInterface<damaged_list_case> {};

// Each case replaces one file in a copy of the content and loads the board. The load must end the
// program with status 3 and name the full path of that file.
TEST_P(damaged_pieces, end_the_program_naming_the_file)
{
    const damaged_list_case& c = GetParam();
    const std::string own = std::string("images/hexagon2/") + c.own_file;
    const std::string path = content_with_own_file(content_dir(), save_dir + "data", own);
    if (c.bytes)
        write_file(path, c.bytes);
    app.data_dir = save_dir + "data/";
    testing::internal::CaptureStderr();
    // -1 stands for no exit at all, so a load that wrongly succeeds fails the status check.
    int status = -1;
    try {
        load_hexagon();
    } catch (const platform::program_exit& e) {
        status = e.status;
    }
    // The capture is ended outside the try block, so it is closed whether or not the load threw.
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 3);
    EXPECT_NE(err.find(std::string(c.message) + app.data_dir + own), std::string::npos) << err;
}

// The homes tried lie just outside the screen, at x -1 and y 768, or are the largest 32-bit
// number, to which no picture width could be added without overflow.
INSTANTIATE_TEST_SUITE_P(
    lists, damaged_pieces,
    ::testing::Values(damaged_list_case{"missing_list", "pieces.txt", nullptr, "Can't find "},
                      damaged_list_case{"huge_home", "pieces.txt", "2147483647\r\n144\r\n", "Can't read "},
                      damaged_list_case{"home_left_of_the_screen", "pieces.txt", "-1\r\n144\r\n", "Can't read "},
                      damaged_list_case{"home_below_the_screen", "pieces.txt", "10\r\n768\r\n", "Can't read "},
                      damaged_list_case{"missing_piece_picture", "7.png", nullptr, "Can't find "},
                      damaged_list_case{"garbage_piece_picture", "7.png", "garbage", "Can't read "}));

TEST_F(hexagon_screen_test, a_short_list_reads_its_missing_homes_as_0)
{
    const std::string path = content_with_own_file(content_dir(), save_dir + "data", "images/hexagon2/pieces.txt");
    // The list has one number to a line, x and then y, so these two lines give only piece 1 a
    // home.
    write_file(path, "100\r\n50\r\n");
    app.data_dir = save_dir + "data/";
    load_hexagon();
    EXPECT_EQ(piece(1).x0, 100);
    EXPECT_EQ(piece(1).y0, 50);
    // 0 is a valid position, so a list that ends early loads without an error, unlike one with a
    // number out of range.
    EXPECT_EQ(piece(2).x0, 0);
    EXPECT_EQ(piece(22).y0, 0);
}

}  // namespace
