/*
 * Checks the scene screen by entering scenes of the generated content, giving it clicks or pointer
 * positions, and comparing the app's fields, the back buffer's pixels and the audio log with what
 * should follow. Tests that set the click flag and call scene_screen themselves see the effect of
 * that one function; those that use press_at go through whole passes, where events, pointer
 * sampling and the corner icon take part too. Expected places and colours come from the layout,
 * the world's tables and the content pictures, so most follow the content when it changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "core/main_loop.h"
#include "core/state.h"
#include "core/world_records.h"
#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/input/events.h"
#include "platform/pictures/image.h"
#include "platform/sound/audio.h"
#include "platform/system/clock.h"
#include "support/places.h"
#include "world/player_view.h"
#include "world/scene_model.h"
#include "world/scene_screen.h"

namespace {

// The arrows' middles, each inside its own rectangle and no other's.
constexpr point up = arrow_point(1), down = arrow_point(2), left = arrow_point(3), right = arrow_point(4);
// Rectangles include their edges, so a middle that merely touches another arrow's border fails as
// well.
constexpr bool in_its_own_only(int slot)
{
    for (int other = 1; other <= 4; ++other)
        if (other != slot && inside(arrow_area(other), arrow_point(slot)))
            return false;
    return true;
}
// Some arrows do overlap. If a middle lay in two rectangles, the tests below could not tell which
// arrow took the click, so the build stops instead.
static_assert(in_its_own_only(1) && in_its_own_only(2) && in_its_own_only(3) && in_its_own_only(4));

// Where the down and the right arrow overlap.
constexpr screen_area down_and_right = {
    std::max(arrow_area(2).x1, arrow_area(4).x1), std::max(arrow_area(2).y1, arrow_area(4).y1),
    std::min(arrow_area(2).x2, arrow_area(4).x2), std::min(arrow_area(2).y2, arrow_area(4).y2)};

class scene_screen_test : public game_test {
protected:
    void SetUp() override
    {
        // The base goes first: it sets the game back to its start, and the content and the icon
        // are then loaded into that state.
        game_test::SetUp();
        load_content();
        give_player_icon("Quarm");
    }
    // The player stands in scene n, on the scene screen.
    void enter(int n)
    {
        // The screen is set after the jump, so the test begins on the scene screen whatever the
        // jump did to it. Entering one scene after another also leaves the first as
        // previous_scene.
        go_to_scene(n);
        app.screen = "scene";
    }
    // An unscaled scene picture starts at the screen's corner, so screen coordinates serve as
    // picture coordinates.
    rgb scene_pixel(int n, int x, int y) { return content_pixel("scene/" + std::to_string(n) + ".jpg", x, y).c; }
    // The middle of the close-up's region that starts its game.
    static point close_up_game()
    {
        // Read from the live table, so a test that moves the region there is followed;
        // hotspot_point reads the constant table instead.
        const hotspot_type& h = world.hotspots[world.scenes[number_box_close_up].hotspot1];
        return middle({h.x1, h.y1, h.x2, h.y2});
    }
};

// One press at a point in scene `from`, with the scene and the screen it must lead to.
struct move_case {
    const char* what;
    int from;
    point at;
    int to;
    const char* screen;
};

// The test framework prints parameters through this operator, so a failure names its case in
// words.
std::ostream& operator<<(std::ostream& out, const move_case& c) { return out << c.what; }

class scene_moves : public scene_screen_test, public ::testing::WithParamInterface<move_case> {};

TEST_P(scene_moves, follow_the_arrows_of_the_scene)
{
    const move_case& c = GetParam();
    enter(c.from);
    // press_at returns as soon as a pass has raised the click flag. The move itself happens in the
    // pass after it.
    press_at(c.at.x, c.at.y);
    run_pass();
    EXPECT_EQ(app.scene_no, c.to) << c.what;
    EXPECT_EQ(app.screen, c.screen) << c.what;
    // The number box sounds only on the way through its hotspot, so even the arrow that leads to
    // the hut must stay silent.
    EXPECT_EQ(audio_calls("play", "sound/number_box.wav"), 0) << c.what;
}

// In the last case a click used by both arrows would go down from 4 to 36 and then right from 36
// to 37. Ending in 36 shows that it was used once.
INSTANTIATE_TEST_SUITE_P(world, scene_moves,
                         ::testing::Values(move_case{"left from the beach", 33, left, 32, "scene"},
                                           move_case{"right from the beach", 33, right, 34, "scene"},
                                           move_case{"right along the rocks", 35, right, 36, "scene"},
                                           move_case{"forward onto the plaza opens its puzzle", 36, up, 4, "puzzle"},
                                           move_case{"right onto the cliff path", 36, right, 37, "scene"},
                                           move_case{"back from the cliff path", 37, left, 36, "scene"},
                                           move_case{"back from the plaza", 4, down, 36, "scene"},
                                           move_case{"forward in the wood", 5, up, 7, "scene"},
                                           move_case{"left to the hut plays no number box", 5, left, 6, "scene"},
                                           move_case{"right from the hut", 6, right, 5, "scene"},
                                           move_case{"back from the wood's edge", 7, down, 5, "scene"},
                                           move_case{"the way back from the shore's edge", 32, right, 33, "scene"},
                                           move_case{"an arrow without a link", 33, up, 33, "scene"},
                                           move_case{"where down and right overlap, one move only", 4,
                                                     middle(down_and_right), 36, "scene"}));

TEST_F(scene_screen_test, a_click_no_arrow_or_hotspot_uses_is_left_for_the_corner_icon)
{
    enter(33);
    point_at(up.x, up.y);  // scene 33 has no way forward
    // The flag is set by hand and only the scene screen runs, so no other part of a pass can use
    // up the click. A flag still at 1 means the scene left it alone.
    app.left_click = 1;
    scene_screen();
    EXPECT_EQ(app.left_click, 1);
    EXPECT_EQ(app.scene_no, 33);
}

TEST_F(scene_screen_test, an_arrow_without_a_link_passes_the_click_on_to_the_hotspots)
{
    enter(93);  // its game region reaches into the left arrow's rectangle
    const hotspot_type& h = world.hotspots[world.scenes[93].hotspot1];
    // The shared part of two rectangles runs from the larger of the near edges to the smaller of
    // the far ones.
    const screen_area both = {std::max(h.x1, arrow_area(3).x1), std::max(h.y1, arrow_area(3).y1),
                              std::min(h.x2, arrow_area(3).x2), std::min(h.y2, arrow_area(3).y2)};
    // Rectangles that do not meet give a near edge beyond its far edge. The middle would then
    // prove nothing, so the test stops here.
    ASSERT_TRUE(both.x1 <= both.x2 && both.y1 <= both.y2);
    point_at(middle(both).x, middle(both).y);
    app.left_click = 1;
    scene_screen();
    EXPECT_EQ(app.left_click, 0);
    EXPECT_EQ(app.screen, "game");
}

TEST_F(scene_screen_test, only_the_arrows_of_existing_links_are_drawn)
{
    enter(33);  // left and right only
    run_pass();
    // Taking the rectangle's corner from the screen point gives the matching point inside the
    // arrow's picture.
    const picture_pixel arrow = content_pixel("images/left.png", left.x - arrow_area(3).x1, left.y - arrow_area(3).y1);
    // A see-through pixel would let the scene mix into the colour, and the plain comparison below
    // would not hold.
    ASSERT_EQ(arrow.a, 1.0f);
    EXPECT_RGB_NEAR(screen_pixel(left.x, left.y), arrow.c, "the left arrow");
    EXPECT_RGB_NEAR(screen_pixel(up.x, up.y), scene_pixel(33, up.x, up.y), "no up arrow");
}

class edge_scenes : public scene_screen_test, public ::testing::WithParamInterface<int> {};

TEST_P(edge_scenes, are_drawn_at_three_tenths_over_black)
{
    const int n = GetParam();
    enter(n);
    run_pass();
    // Above the notice, which starts at y 190.
    for (const auto& [x, y] : {std::pair{100, 60}, std::pair{512, 120}, std::pair{900, 170}, std::pair{30, 10}}) {
        const rgb s = scene_pixel(n, x, y);
        // At three tenths over black, a channel of 200 becomes 60.
        EXPECT_RGB_NEAR(screen_pixel(x, y), mix(s, 0.3f, {0, 0, 0}), "scene " + std::to_string(n));
    }
    // Blend and alpha are shared drawing state. If the dimming stayed on, whatever is drawn next
    // would be dimmed too.
    EXPECT_EQ(platform::get_blend(), platform::blend_mask);
    EXPECT_EQ(platform::get_alpha(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(world, edge_scenes, ::testing::Values(7, 32, 37));

TEST_F(scene_screen_test, an_ordinary_scene_is_drawn_as_it_is)
{
    enter(34);
    run_pass();
    // The points lie far apart, and the scene's own colours are expected without any dimming.
    for (const auto& [x, y] : {std::pair{100, 60}, std::pair{512, 400}, std::pair{300, 700}})
        EXPECT_RGB_NEAR(screen_pixel(x, y), scene_pixel(34, x, y), "scene 34");
}

struct arrow_look {
    const char* file;
    int slot;  // of the arrow table
    bool dimmed;
};

// An edge scene with the arrows it must show: dimmed for the ways on, in full for the way back.
struct edge_arrows_case {
    int scene;
    std::vector<arrow_look> arrows;
};

std::ostream& operator<<(std::ostream& out, const edge_arrows_case& c) { return out << "scene " << c.scene; }

class edge_arrows : public scene_screen_test, public ::testing::WithParamInterface<edge_arrows_case> {};

TEST_P(edge_arrows, hint_at_the_ways_on_dimmed_and_show_the_way_back_in_full)
{
    const edge_arrows_case& c = GetParam();
    enter(c.scene);
    run_pass();
    for (const arrow_look& a : c.arrows) {
        // The arrow's middle, on its picture drawn at its rectangle's corner.
        const point at = arrow_point(a.slot);
        const picture_pixel p = content_pixel(a.file, at.x - arrow_area(a.slot).x1, at.y - arrow_area(a.slot).y1);
        ASSERT_EQ(p.a, 1.0f) << a.file;
        // The dimmed arrow lies over a scene that is already dimmed, so the mix is done twice. A
        // scene channel of 100 becomes 30, and an arrow channel of 200 over it gives 60 + 21 = 81.
        const rgb dim_scene = mix(scene_pixel(c.scene, at.x, at.y), 0.3f, {0, 0, 0});
        const rgb want = a.dimmed ? mix(p.c, 0.3f, dim_scene) : p.c;
        EXPECT_RGB_NEAR(screen_pixel(at.x, at.y), want, std::string(a.file) + " in scene " + std::to_string(c.scene));
    }
}

// The arrow in full is the one the right click stands for: right in 32, down in 7 and left in 37.
INSTANTIATE_TEST_SUITE_P(
    world, edge_arrows,
    ::testing::Values(edge_arrows_case{32, {{"images/left.png", 3, true}, {"images/right.png", 4, false}}},
                      edge_arrows_case{7, {{"images/up.png", 1, true}, {"images/down.png", 2, false}}},
                      edge_arrows_case{
                          37,
                          {{"images/up.png", 1, true}, {"images/right.png", 4, true}, {"images/left.png", 3, false}}}));

TEST_F(scene_screen_test, the_dimmed_left_arrow_of_the_shore_leads_nowhere)
{
    enter(32);
    press_at(left.x, left.y);
    run_pass();
    // The arrow is drawn here, but only as a hint: scene 32 has no link behind it, so the click
    // moves nobody.
    EXPECT_EQ(app.scene_no, 32);
}

// Equal numbers stand for a scene that a right click does not leave.
struct right_click_case {
    int from, to;
};

std::ostream& operator<<(std::ostream& out, const right_click_case& c) { return out << "right click in " << c.from; }

class right_clicks : public scene_screen_test, public ::testing::WithParamInterface<right_click_case> {};

TEST_P(right_clicks, step_back_from_the_edges_and_the_close_up)
{
    const right_click_case& c = GetParam();
    enter(c.from);
    app.right_click = 1;
    scene_screen();
    // The click is used up even where there is no step back, as in scene 33.
    EXPECT_EQ(app.right_click, 0);
    EXPECT_EQ(app.scene_no, c.to);
    // Without a step, previous_scene still holds what entering the scene put there, so it says
    // nothing about the click.
    if (c.to != c.from) {
        EXPECT_EQ(app.previous_scene, c.from) << "the step goes through go_to_scene";
    }
}

INSTANTIATE_TEST_SUITE_P(world, right_clicks,
                         ::testing::Values(right_click_case{32, 33}, right_click_case{37, 36}, right_click_case{7, 5},
                                           right_click_case{93, 6}, right_click_case{33, 33}, right_click_case{4, 4},
                                           right_click_case{6, 6}));

TEST_F(scene_screen_test, the_number_box_leads_to_its_close_up_and_back_with_its_sound)
{
    // Entering 5 and then 6 makes 5 the previous scene. A jump that recorded the scene it left
    // would change that to 6, so the check below can tell the two apart.
    enter(5);
    enter(6);
    // Sounds asked for on the way here must not count towards the numbers below.
    platform::clear_audio_log();
    press_at(hotspot_point(0).x, hotspot_point(0).y);
    run_pass();
    EXPECT_EQ(app.scene_no, 93);
    EXPECT_EQ(app.previous_scene, 5) << "a hotspot jump keeps the scene before";
    EXPECT_EQ(app.screen, "scene");
    EXPECT_EQ(audio_calls("play", "sound/number_box.wav"), 1);
    // One more pass, so that the back buffer shows the close-up and not the view from the pass
    // that jumped.
    run_pass();
    for (const auto& [x, y] : {std::pair{100, 100}, std::pair{500, 300}, std::pair{900, 700}})
        EXPECT_RGB_NEAR(screen_pixel(x, y), scene_pixel(93, x, y), "the close-up");

    press_at(500, 300, platform::mouse_right);
    run_pass();
    EXPECT_EQ(app.scene_no, 6);
    // Unlike the jump in, the step back does record the scene it leaves.
    EXPECT_EQ(app.previous_scene, 93);
    // The log was not cleared in between, so this is one sound for the way in and one for the way
    // back.
    EXPECT_EQ(audio_calls("play", "sound/number_box.wav"), 2);
}

TEST_F(scene_screen_test, the_number_box_region_of_the_close_up_starts_mancala)
{
    enter(93);
    // A wrong value on purpose: finding "scene" afterwards shows that starting the game wrote it.
    app.menu_return = "options";
    press_at(close_up_game().x, close_up_game().y);
    // Set after press_at, whose passes choose a pointer of their own. The last pass must then put
    // the default back as the game starts.
    app.pointer_image = app.rose_image;
    run_pass();
    EXPECT_EQ(app.screen, "game");
    EXPECT_EQ(app.game_name, "mancala");
    EXPECT_EQ(app.menu_return, "scene");
    EXPECT_EQ(app.scene_no, 93);
    EXPECT_EQ(app.pointer_image, app.default_pointer);
}

TEST_F(scene_screen_test, the_rose_shows_over_live_hotspots_only)
{
    enter(93);
    // scene_screen is called without a pass, so the sampled coordinates must be set as well as the
    // pointer; point_at does both.
    point_at(close_up_game().x, close_up_game().y);
    scene_screen();
    EXPECT_EQ(app.pointer_image, app.rose_image);
    point_at(100, 100);
    scene_screen();
    EXPECT_EQ(app.pointer_image, app.default_pointer);
    // The same point is tried again with only the switch changed, so the lost rose is due to the
    // switch and not to the place.
    world.hotspots[world.scenes[93].hotspot1].visible = 0;
    point_at(close_up_game().x, close_up_game().y);
    scene_screen();
    EXPECT_EQ(app.pointer_image, app.default_pointer);
    app.left_click = 1;
    scene_screen();
    EXPECT_EQ(app.screen, "scene") << "a hotspot switched off cannot be clicked";
}

TEST_F(scene_screen_test, a_click_on_the_corner_icon_opens_the_menu_not_a_hotspot_under_it)
{
    enter(93);
    hotspot_type& h = world.hotspots[world.scenes[93].hotspot1];
    // The region grows to cover the lower left of the screen, so that icon and hotspot compete for
    // the same click.
    h.x1 = 0, h.y1 = 500, h.x2 = 400, h.y2 = 767;  // now also under the corner icon
    int ix = 0, iy = 0;
    ASSERT_TRUE(find_corner_icon_pixel(ix, iy));

    point_at(ix, iy);
    scene_screen();
    EXPECT_EQ(app.pointer_image, app.default_pointer) << "no rose over the corner icon";

    press_at(ix, iy);
    run_pass();
    EXPECT_EQ(app.screen, "menu");
    EXPECT_EQ(app.menu_return, "scene");

    // Back to the scene by hand, as the menu is open now.
    app.screen = "scene";
    // This point is in the widened region, 0 to 400 by 500 to 767, so the hotspot was live all
    // along and the icon alone kept the first click from it.
    press_at(300, 520);
    run_pass();
    EXPECT_EQ(app.screen, "game") << "off the icon the hotspot works";
}

TEST_F(scene_screen_test, a_click_on_the_corner_icon_can_still_take_an_arrow)
{
    enter(33);
    // The world's arrows are indexed by slot, so 3 is the left one; arrow_table counts from 0 and
    // is read with slot - 1.
    arrow_type& left_arrow = world.arrows[3];
    left_arrow.x1 = 0, left_arrow.y1 = 600, left_arrow.x2 = 300, left_arrow.y2 = 767;
    int ix = 0, iy = 0;
    ASSERT_TRUE(find_corner_icon_pixel(ix, iy));
    press_at(ix, iy);
    run_pass();
    // The arrow wins over the icon, while the test before shows the icon winning over a hotspot. A
    // click is thus offered to the arrows, then the icon, then the hotspots.
    EXPECT_EQ(app.scene_no, 32);
    EXPECT_EQ(app.screen, "scene");
}

// One turn with sliding on or off, and the number of frames it must present.
struct turn_case {
    const char* what;
    int slide;
    bool left;
    int from, to;
    long frames;
};

std::ostream& operator<<(std::ostream& out, const turn_case& c) { return out << c.what; }

class turns : public scene_screen_test, public ::testing::WithParamInterface<turn_case> {};

TEST_P(turns, slide_one_frame_per_eight_pixels_or_cut_at_once)
{
    const turn_case& c = GetParam();
    enter(c.from);
    app.slide_option = c.slide;
    // Counted from after entering, so the difference holds only the turn's own frames. The turn
    // runs its whole slide before it returns, and no pass is needed.
    const long before = platform::presented_frames();
    if (c.left)
        turn_left();
    else
        turn_right();
    EXPECT_EQ(platform::presented_frames() - before, c.frames) << c.what;
    EXPECT_EQ(app.scene_no, c.to) << c.what;
    EXPECT_EQ(app.previous_scene, c.from) << c.what;
    // The new view fills the back buffer whole.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{512, 300}, std::pair{1023, 767}})
        EXPECT_RGB_NEAR(screen_pixel(x, y), scene_pixel(c.to, x, y), c.what);
}

INSTANTIATE_TEST_SUITE_P(
    world, turns,
    ::testing::Values(turn_case{"left, sliding: 1024 / 8 frames and the settled view", 1, true, 33, 32, 129},
                      turn_case{"right, sliding", 1, false, 33, 34, 129}, turn_case{"left, cut", 0, true, 34, 33, 1},
                      turn_case{"right, cut", 0, false, 35, 36, 1}));

TEST_F(scene_screen_test, clicks_made_while_the_view_slides_are_dropped_and_escape_then_asks_at_once)
{
    enter(33);
    app.show_pointer = 1;
    // The click that turns, and 40 more that the player makes while the view slides: they wait
    // for the game to take input again.
    point_at(right.x, right.y);
    for (int k = 0; k < 41; ++k)
        platform::sim_push_event({platform::event_kind::mouse_down, 0, platform::mouse_left});
    const long frames_before = platform::presented_frames();
    const int started = platform::millisecs();
    // The pointer's move and the first click are taken, and the next pass turns, sliding.
    for (int pass = 0; pass < 5 && app.scene_no == 33; ++pass)
        run_pass();
    ASSERT_EQ(app.scene_no, 34);
    // Escape once the view has come to rest; the question waits for an answer.
    int asked_at = -1;
    // Called when the game waits with nothing queued, which the quit question does. It notes the
    // first such moment and presses the button to stay, since without an answer the question would
    // go on waiting.
    platform::sim_set_input_source([&asked_at] {
        if (asked_at < 0)
            asked_at = platform::millisecs();
        platform::sim_move_pointer(middle(quit_stay_area).x, middle(quit_stay_area).y);
        platform::sim_push_event({platform::event_kind::mouse_down, 0, platform::mouse_left});
    });
    // Queued behind any click that survived the slide. As a pass takes one event, 40 leftover
    // clicks would hold this key back and turn the view again.
    platform::sim_push_event({platform::event_kind::key_down, platform::key_escape, 0});
    for (int pass = 0; pass < 100 && asked_at < 0; ++pass)
        run_pass();
    // The source refers to the local asked_at, so it must be gone before the test returns.
    platform::sim_set_input_source(nullptr);
    ASSERT_GE(asked_at, 0) << "the quit question came";
    EXPECT_LE(asked_at - started, 3000);
    EXPECT_EQ(app.scene_no, 34) << "one turn, not one for each click";
    // One slide presents 129 frames, which leaves room for the frames of the ordinary passes. A
    // second slide would bring the count to 258 or more.
    EXPECT_LT(platform::presented_frames() - frames_before, 2 * 129) << "one slide";
}

TEST_F(scene_screen_test, a_turn_without_a_link_does_nothing)
{
    enter(4);
    const long before = platform::presented_frames();
    turn_left();
    turn_right();
    // Not even one frame may be presented, so the turn must find out that there is no link before
    // it draws.
    EXPECT_EQ(platform::presented_frames(), before);
    EXPECT_EQ(app.scene_no, 4);
}

TEST_F(scene_screen_test, turning_into_the_plaza_opens_its_puzzle_after_the_slide)
{
    // The content leads to the plaza by the up arrow of 36. Changing the right link of 35 makes a
    // sliding turn end there instead.
    world.scenes[35].r = 4;
    enter(35);
    const long before = platform::presented_frames();
    turn_right();
    EXPECT_EQ(platform::presented_frames() - before, 129);
    EXPECT_EQ(app.screen, "puzzle");
    EXPECT_EQ(app.puzzle_name, "hexagon2");
    EXPECT_EQ(app.menu_return, "scene");
    EXPECT_EQ(app.scene_no, 4);

    // The same turn again, with only the puzzle's solved mark changed.
    world.puzzles[1].solved = 1;
    enter(35);
    turn_right();
    EXPECT_EQ(app.screen, "scene") << "a solved puzzle lets the player stand on the plaza";
}

// A small opaque white square made on the back buffer.
platform::Image white_square(int size)
{
    // Solid blending writes the colour as it is. Mask blending is put back afterwards, since the
    // tests expect to find it.
    platform::set_blend(platform::blend_solid);
    platform::set_color(255, 255, 255);
    platform::fill_rect(0, 0, size, size);
    platform::set_blend(platform::blend_mask);
    const platform::Image img = platform::create_image(size, size, 1, 0);
    // The image takes its pixels from the back buffer, so the square has to be painted there
    // first.
    platform::copy_to_image(0, 0, size, size, img, 0);
    return img;
}

struct hotspot_look {
    const char* what;
    const char* img_file;
    int visible;
    float alpha;  // 0: not drawn
};

std::ostream& operator<<(std::ostream& out, const hotspot_look& c) { return out << c.what; }

class hotspot_pictures : public scene_screen_test, public ::testing::WithParamInterface<hotspot_look> {};

TEST_P(hotspot_pictures, are_drawn_by_their_name_and_switch)
{
    const hotspot_look& c = GetParam();
    enter(34);
    // The region runs from 100 to 139 with both edges inside, which is the square's 40 pixels, and
    // (120, 120) lies within it.
    world.hotspots[5] = hotspot_type{34, c.img_file, white_square(40), 100, 100, 139, 139, 35, "", c.visible};
    // The scene finds its hotspots by these numbers, so the new entry counts only once the scene
    // points to it.
    world.scenes[34].hotspot2 = 5;
    scene_screen();
    const rgb s = scene_pixel(34, 120, 120);
    // An alpha of 0 makes mix return the scene's colour, so the case that is not drawn needs no
    // check of its own. At 0.4, white over a channel of 100 gives 102 + 60 = 162.
    EXPECT_RGB_NEAR(screen_pixel(120, 120), mix({255, 255, 255}, c.alpha, s), c.what);
    EXPECT_EQ(platform::get_blend(), platform::blend_mask) << c.what;
    EXPECT_EQ(platform::get_alpha(), 1.0f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(world, hotspot_pictures,
                         ::testing::Values(hotspot_look{"an ordinary picture in full", "shell", 1, 1.0f},
                                           hotspot_look{"a mandel picture see-through", "mandel_swirl", 1, 0.4f},
                                           hotspot_look{"the prefix counts, not a part of the name", "swirl_mandel", 1,
                                                        1.0f},
                                           hotspot_look{"a hotspot switched off is not drawn", "shell", 0, 0.0f}));

TEST_F(scene_screen_test, the_hotspot_picture_of_the_hut_is_drawn)
{
    enter(6);
    run_pass();
    // The point is counted from the picture's own corner. That corner sits at (213, 605) on the
    // screen, so the pixel is looked for at (272, 642).
    const picture_pixel p = content_pixel("hotspot/mancala.png", 59, 37);
    ASSERT_EQ(p.a, 1.0f);
    EXPECT_RGB_NEAR(screen_pixel(213 + 59, 605 + 37), p.c, "the number box");
}

}  // namespace
