/*
 * Exercises the options screen by writing the three option values straight into the shared app
 * state, placing a click at coordinates computed from the layout constants and calling
 * options_screen() directly. The outcome is read back from app's fields, from screen pixels, from
 * the audio log or from the saved file. A table of clicks probes the edges of the boxes; the
 * single tests cover the markers, the waves sound and the saving of options. Audio checks start
 * the waves with update_ambient() first, then clear the log before the click they measure.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "core/options_file.h"
#include "core/state.h"
#include "layout/options.h"
#include "platform/pictures/image.h"
#include "platform/sound/audio.h"
#include "presentation/sound.h"
#include "screens/options_screen.h"
#include "world/player_view.h"

namespace {

// The rows (0 sliding turns, 1 sound, 2 music) and their boxes, as the layout places them.
constexpr int row_top(int row) { return option_first_row_y + row * option_row_pitch; }
constexpr int row_middle(int row) { return row_top(row) + option_box_height / 2; }
constexpr int row_bottom(int row) { return row_top(row) + option_box_height; }
constexpr int on_middle = option_on_x + option_box_width / 2;
// The right edge is left plus width, and the cases below expect a click on that very column to hit
// and one a pixel further to miss, so the far edges of a box are inclusive.
constexpr int on_right = option_on_x + option_box_width;
constexpr int off_middle = option_off_x + option_box_width / 2;
constexpr int off_right = option_off_x + option_box_width;

class options_test : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        load_content();
        // The tests call options_screen() directly instead of arriving from another screen, so the
        // background picture and the player's icon are put in place here.
        app.background_image = platform::load_image(app.data_dir + "images/title/bgd.png", 0);
        give_player_icon("Quarm");
        app.screen = "options";
    }
    void set_options(int slide, int sound_on, int music)
    {
        app.slide_option = slide;
        app.sound_option = sound_on;
        app.music_option = music;
    }
    void click(int x, int y)
    {
        point_at(x, y);
        // The click is set by hand and the screen runs exactly once, so what a test checks next is
        // the result of a single pass.
        app.left_click = 1;
        options_screen();
    }
};

// The last three fields are the values expected after the click. As the options start out equal, a
// click that reaches the wrong row shows up as a change in the wrong field.
struct box_case {
    const char* what;
    int x, y;
    int before;  // all three options before the click
    int slide, sound_on, music;
};

// Lets a failing case print its description instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const box_case& c) { return out << c.what; }

class option_boxes : public options_test, public ::testing::WithParamInterface<box_case> {};

TEST_P(option_boxes, set_their_row)
{
    const box_case& c = GetParam();
    set_options(c.before, c.before, c.before);
    click(c.x, c.y);
    EXPECT_EQ(app.slide_option, c.slide) << c.what;
    EXPECT_EQ(app.sound_option, c.sound_on) << c.what;
    EXPECT_EQ(app.music_option, c.music) << c.what;
    EXPECT_EQ(app.screen, "options") << c.what;
}

// A near miss starts from the value that the neighbouring box would change. Just right of the on
// box, for example, slide starts at 0, so a box one pixel too wide would turn it into 1 and fail
// the case.
INSTANTIATE_TEST_SUITE_P(
    options, option_boxes,
    ::testing::Values(box_case{"slide on, top left corner", option_on_x, row_top(0), 0, 1, 0, 0},
                      box_case{"slide on, far corner", on_right, row_bottom(0), 0, 1, 0, 0},
                      box_case{"just right of the on box", on_right + 1, row_middle(0), 0, 0, 0, 0},
                      box_case{"between the boxes", option_off_x - 1, row_middle(0), 1, 1, 1, 1},
                      box_case{"slide off from its left edge", option_off_x, row_middle(0), 1, 0, 1, 1},
                      box_case{"slide off, far corner", off_right, row_bottom(0), 1, 0, 1, 1},
                      box_case{"beyond the off box", off_right + 1, row_middle(0), 1, 1, 1, 1},
                      box_case{"below the slide row", on_middle, row_bottom(0) + 1, 0, 0, 0, 0},
                      box_case{"sound off, top edge", off_middle, row_top(1), 1, 1, 0, 1},
                      box_case{"sound on", on_middle, row_middle(1), 0, 0, 1, 0},
                      box_case{"music off", off_middle, row_middle(2), 1, 1, 1, 0},
                      box_case{"music on, bottom edge", on_middle, row_bottom(2), 0, 0, 0, 1},
                      box_case{"the panel's title", on_middle, options_panel_y + 13, 1, 1, 1, 1}));

TEST_F(options_test, the_markers_show_each_row_s_value)
{
    set_options(1, 0, 1);
    options_screen();
    const picture_pixel on = content_pixel("images/options/on.png", 64, 37);
    const picture_pixel off = content_pixel("images/options/off.png", 64, 37);
    // The sampled point must be opaque in both pictures; a translucent one would blend with the
    // background and not match the screen.
    ASSERT_EQ(on.a, 1.0f);
    ASSERT_EQ(off.a, 1.0f);
    EXPECT_RGB_NEAR(screen_pixel(option_on_x + 64, row_top(0) + 37), on.c, "slide on");
    EXPECT_RGB_NEAR(screen_pixel(option_off_x + 64, row_top(1) + 37), off.c, "sound off");
    EXPECT_RGB_NEAR(screen_pixel(option_on_x + 64, row_top(2) + 37), on.c, "music on");
    click(off_middle, row_middle(0));
    // A further pass makes sure the frame was drawn with the new value, whichever of drawing and
    // click handling comes first.
    options_screen();
    EXPECT_RGB_NEAR(screen_pixel(option_off_x + 64, row_top(0) + 37), off.c, "slide switched off");
}

TEST_F(options_test, sound_off_pauses_the_waves_at_once_and_on_resumes_them_in_a_sea_scene)
{
    app.scene_no = 33;
    update_ambient();
    ASSERT_NE(sound.waves_channel, 0);
    // Clearing the log drops the calls that started the waves, so the counts below belong to the
    // clicks.
    platform::clear_audio_log();
    click(off_middle, row_middle(1));
    EXPECT_EQ(app.sound_option, 0);
    EXPECT_EQ(audio_calls("pause", "sound/sea/waves.ogg"), 1);
    click(on_middle, row_middle(1));
    EXPECT_EQ(app.sound_option, 1);
    EXPECT_EQ(audio_calls("resume", "sound/sea/waves.ogg"), 1);
}

TEST_F(options_test, sound_on_outside_the_sea_leaves_the_waves_paused)
{
    app.scene_no = 33;
    update_ambient();
    // The scene number changes after the waves were started, so switching sound back on has to go
    // by the current scene and not merely by waves having played earlier.
    app.scene_no = 36;
    click(off_middle, row_middle(1));
    platform::clear_audio_log();
    click(on_middle, row_middle(1));
    EXPECT_EQ(audio_calls("resume", "sound/sea/waves.ogg"), 0);
}

TEST_F(options_test, the_other_rows_leave_the_waves_alone)
{
    app.scene_no = 33;
    update_ambient();
    platform::clear_audio_log();
    click(off_middle, row_middle(0));
    click(off_middle, row_middle(2));
    // The whole log has to be empty, so switching slide and music off may not cause a sound call
    // of any kind.
    EXPECT_TRUE(platform::audio_log().empty());
}

TEST_F(options_test, a_right_click_goes_back_to_the_menu_and_saves_the_options)
{
    set_options(0, 1, 0);
    app.right_click = 1;
    options_screen();
    EXPECT_EQ(app.screen, "menu");
    EXPECT_EQ(app.right_click, 0);
    EXPECT_EQ(read_file(save_path("options.txt")), "0\r\n1\r\n0\r\n");
    // Slide and music are set to the opposite of what was saved, so their zeros below can come
    // only from the file. Sound is 1 either way.
    set_options(1, 1, 1);
    load_options();
    EXPECT_EQ(app.slide_option, 0);
    EXPECT_EQ(app.sound_option, 1);
    EXPECT_EQ(app.music_option, 0);
}

TEST_F(options_test, a_left_click_alone_saves_nothing)
{
    click(off_middle, row_middle(0));
    // Options are written on leaving by right click, so a changed value alone leaves nothing to
    // read.
    EXPECT_EQ(read_file(save_path("options.txt")), "");
}

}  // namespace
