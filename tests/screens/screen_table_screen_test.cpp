/*
 * Runs single passes of named screens through dispatch_screen or run_pass, then reads the shared
 * app and world state, the audio log and the pixels to see what the pass did. Where a click is
 * left waiting on the corner icon, a change of app.screen to the menu shows that the icon got its
 * turn too. The place or game is set up first, then the click, then the pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/game_parts.h"
#include "core/main_loop.h"
#include "core/minigames.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "core/world_records.h"
#include "games/hexagon/hexagon_state.h"
#include "platform/drawing/draw.h"
#include "platform/pictures/image.h"
#include "presentation/flight.h"
#include "presentation/sound.h"
#include "screens/game_parts.h"
#include "support/game/third_row.h"
#include "world/player_view.h"
#include "world/scene_model.h"

namespace {

class dispatch_test : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        load_content();
        app.background_image = platform::load_image(app.data_dir + "images/title/bgd.png", 0);
        give_player_icon("Quarm");
        ASSERT_TRUE(find_corner_icon_pixel(icon_x, icon_y));
    }
    // A left click on the corner icon, seen by one pass of the screen.
    void click_corner_icon_on(const std::string& screen)
    {
        app.screen = screen;
        point_at(icon_x, icon_y);
        app.left_click = 1;
        dispatch_screen(screen);
    }
    int icon_x = 0, icon_y = 0;
};

TEST(game_parts, run_every_screen_of_the_table_and_every_reward)
{
    // A plain TEST has no fixture to hand the parts over, so it does so itself before the first
    // lookup.
    set_game_parts(test_parts());
    for (const screen_type& row : screen_rows)
        EXPECT_TRUE(screen_run(row.name)) << row.name;
    for (const minigame_type& m : minigames()) {
        if (m.reward.screen) {
            EXPECT_TRUE(screen_run(m.reward.screen)) << m.reward.screen;
        }
    }
    // Each row had a run above, so with distinct names in the table, equal sizes mean the parts
    // hold no extra run.
    EXPECT_EQ(test_parts().screen_runs.size(), screen_rows.size()) << "a run for a name of no screen";
    EXPECT_FALSE(screen_run("nowhere"));
}

TEST_F(dispatch_test, the_scene_runs_its_screen_the_sea_and_the_corner_icon)
{
    go_to_scene(33);
    // Entering the scene may already have touched the audio, so the log is emptied to count the
    // calls of the dispatched pass alone.
    platform::clear_audio_log();
    click_corner_icon_on("scene");
    EXPECT_EQ(audio_calls("prepare", "sound/sea/waves.ogg"), 1) << "the ambient sounds ran";
    EXPECT_EQ(app.screen, "menu") << "the corner icon ran";
    EXPECT_EQ(app.menu_return, "scene");
    const rgb s = content_pixel("scene/33.jpg", 500, 200).c;
    EXPECT_RGB_NEAR(screen_pixel(500, 200), s, "the scene was drawn");
}

TEST_F(dispatch_test, a_game_is_marked_found_then_the_corner_icon_runs)
{
    go_to_scene(93);
    app.game_name = "mancala";
    click_corner_icon_on("game");
    EXPECT_EQ(world.games[1].state, 1);
    EXPECT_EQ(app.game_index, 1);
    EXPECT_TRUE(std::filesystem::exists(save_path("Quarm.txt")));
    EXPECT_EQ(app.screen, "menu");
    EXPECT_EQ(app.menu_return, "game");
}

TEST_F(dispatch_test, a_puzzle_is_marked_found_then_the_corner_icon_runs)
{
    go_to_scene(4);
    // Entering scene 4 opens its puzzle without a click; the passes below depend on that.
    ASSERT_EQ(app.screen, "puzzle");
    dispatch_screen("puzzle");   // the first pass lays the jigsaw out and starts its burst
    hexagon.shatter_active = 0;  // with the burst over, clicks reach the board again
    click_corner_icon_on("puzzle");
    EXPECT_EQ(world.puzzles[1].found, 1);
    EXPECT_EQ(app.screen, "menu");
    EXPECT_EQ(app.menu_return, "puzzle");
}

TEST_F(dispatch_test, a_scene_flight_shows_the_scene_behind_it)
{
    go_to_scene(34);
    platform::set_clear_color(0, 0, 0);
    platform::clear();
    ASSERT_TRUE(start_anim("shell", app.rose_image, 100, 100, 200, 200, "", 10, 0, 34, nullptr));
    run_pass();
    const rgb s = content_pixel("scene/34.jpg", 700, 400).c;
    EXPECT_RGB_NEAR(screen_pixel(700, 400), s, "the scene behind");

    // Scene 0 means none. Nothing is cleared between the two flights, so the black must come from
    // the pass itself, which paints over the scene left by the first.
    ASSERT_TRUE(start_anim("shell", app.rose_image, 100, 100, 200, 200, "", 10, 0, 0, nullptr));
    run_pass();
    EXPECT_RGB_NEAR(screen_pixel(700, 400), (rgb{0, 0, 0}), "black behind a flight without a scene");
}

TEST_F(dispatch_test, the_menu_and_the_options_have_no_corner_icon)
{
    for (const char* screen : {"menu", "options"}) {
        click_corner_icon_on(screen);
        EXPECT_EQ(app.screen, screen);
    }
}

TEST_F(dispatch_test, the_book_pages_leave_the_corner_icon_its_click)
{
    app.game_name = "mancala";
    app.puzzle_name = "hexagon2";
    // The value set here must outlast all three rounds: each click opens the menu, but a page may
    // not record itself as the place to return to.
    app.menu_return = "game";
    for (const char* screen : {"how_to_play", "how_to_win", "puzzle_notes"}) {
        click_corner_icon_on(screen);
        EXPECT_EQ(app.screen, "menu") << screen;
        EXPECT_EQ(app.menu_return, "game") << screen;
    }
}

TEST_F(dispatch_test, the_intro_shows_the_corner_icon_under_the_pointer)
{
    app.screen = "intro";
    point_at(icon_x, icon_y);
    dispatch_screen("intro");
    // From screen to picture coordinates: the small icon has its left edge at x = 10 and its top
    // at y1, so screen point (30, y1 + 12) is picture pixel (20, 12).
    const picture_pixel p = content_pixel("images/icons/small/Quarm.png", icon_x - 10, icon_y - app.player_icon.y1);
    EXPECT_RGB_NEAR(screen_pixel(icon_x, icon_y), p.c, "the corner icon over the intro");
}

}  // namespace
