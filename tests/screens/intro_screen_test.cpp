/*
 * Drives the intro through main-loop passes with simulated presses, checking how its pages turn,
 * which clicks it keeps to itself and where leaving it leads. The fixture supplies content and a
 * player icon. Each test then sets the screen itself and runs one pass before it presses.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/main_loop.h"
#include "core/state.h"
#include "platform/sound/audio.h"
#include "presentation/buttons.h"
#include "screens/intro.h"
#include "support/places.h"
#include "world/player_view.h"
#include "world/scene_model.h"

namespace {

// Inside the intro's "continue" button.
constexpr int continue_x = intro_continue_point.x, continue_y = intro_continue_point.y;

// A press the intro has acted on: the pass that sees it, then one more (which ends waiting for
// the next timer tick).
void press_and_pass(int x, int y, int button = platform::mouse_left)
{
    press_at(x, y, button);
    run_pass();
}

class intro_test : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        load_content();
        give_player_icon("Quarm");
        app.show_pointer = 1;
        app.game_name = "mancala";
        app.puzzle_name = "hexagon2";
        app.scene_no = 6;
    }
};

TEST_F(intro_test, continue_turns_the_intro_pages_and_on_page_four_a_new_player_arrives_on_the_beach)
{
    app.screen = "intro";
    app.menu_return = "scene";
    app.scene_no = 0;
    run_pass();
    // Four presses for four pages: the first three each move on by one page, and the fourth leaves
    // for the scene.
    for (int page = 1; page <= 4; ++page) {
        ASSERT_EQ(app.screen, "intro") << "page " << page;
        EXPECT_EQ(intro.intro_page, page);
        // Emptied before each press, so a click sound found below comes from this page's press and
        // not from an earlier one.
        platform::clear_audio_log();
        press_and_pass(continue_x, continue_y);
        bool clicked = false;
        for (const platform::audio_event& e : platform::audio_log())
            clicked = clicked || e.path.find("click") != std::string::npos;
        EXPECT_TRUE(clicked) << "page " << page << ": the button did not click";
    }
    EXPECT_EQ(app.screen, "scene");
    EXPECT_EQ(app.scene_no, 33);
    EXPECT_TRUE(scene_model.scene_image);
    EXPECT_EQ(button_store.button_count, 1) << "the button is made once";
}

TEST_F(intro_test, every_left_click_on_the_intro_belongs_to_the_intro)
{
    app.screen = "intro";
    run_pass();
    int x = 0, y = 0;
    ASSERT_TRUE(find_corner_icon_pixel(x, y));
    press_and_pass(x, y);
    press_and_pass(200, 300);
    EXPECT_EQ(app.screen, "intro");
    EXPECT_EQ(intro.intro_page, 1);
}

TEST_F(intro_test, a_right_click_leaves_the_intro_on_any_page)
{
    struct leaving {
        const char* menu_return;
        int scene_before, scene_after;
        const char* screen_after;
    };
    // Scene 0 turns into 33 just on the way back to "scene"; scene 5 stays 5, and a return to
    // "game" leaves 0 alone.
    const leaving cases[] = {
        {"scene", 0, 33, "scene"},
        {"scene", 5, 5, "scene"},
        {"game", 0, 0, "game"},
    };
    for (const leaving& c : cases) {
        app.screen = "intro";
        app.menu_return = c.menu_return;
        app.scene_no = c.scene_before;
        // The cases share one fixture, so the page is set afresh for each; it must still be 2
        // afterwards, as leaving turns no page.
        intro.intro_page = 2;
        run_pass();
        press_and_pass(200, 300, platform::mouse_right);
        EXPECT_EQ(app.screen, c.screen_after) << c.menu_return << " " << c.scene_before;
        EXPECT_EQ(app.scene_no, c.scene_after) << c.menu_return << " " << c.scene_before;
        EXPECT_EQ(intro.intro_page, 2);
    }
}

}  // namespace
