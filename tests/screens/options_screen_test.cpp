#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "core/options_file.h"
#include "core/state.h"
#include "platform/pictures/image.h"
#include "platform/sound/audio.h"
#include "presentation/sound.h"
#include "screens/options_screen.h"
#include "world/player_view.h"

namespace {

class options_test : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        load_content();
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
        app.left_click = 1;
        options_screen();
    }
};

struct box_case {
    const char* what;
    int x, y;
    int before;  // all three options before the click
    int slide, sound_on, music;
};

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

INSTANTIATE_TEST_SUITE_P(options, option_boxes,
                         ::testing::Values(box_case{"slide on, top left corner", 602, 159, 0, 1, 0, 0},
                                           box_case{"slide on, far corner 731, 233", 731, 233, 0, 1, 0, 0},
                                           box_case{"just right of the on box", 732, 200, 0, 0, 0, 0},
                                           box_case{"760 is between the boxes", 760, 200, 1, 1, 1, 1},
                                           box_case{"slide off from 761", 761, 200, 1, 0, 1, 1},
                                           box_case{"slide off, far edge 890", 890, 233, 1, 0, 1, 1},
                                           box_case{"beyond the off box", 891, 200, 1, 1, 1, 1},
                                           box_case{"below the slide row", 650, 234, 0, 0, 0, 0},
                                           box_case{"sound off", 800, 376, 1, 1, 0, 1},
                                           box_case{"sound on", 650, 450, 0, 0, 1, 0},
                                           box_case{"music off", 800, 600, 1, 1, 1, 0},
                                           box_case{"music on", 700, 667, 0, 0, 0, 1},
                                           box_case{"the panel's title", 650, 100, 1, 1, 1, 1}));

TEST_F(options_test, the_markers_show_each_row_s_value)
{
    set_options(1, 0, 1);
    options_screen();
    const picture_pixel on = content_pixel("images/options/on.png", 64, 37);
    const picture_pixel off = content_pixel("images/options/off.png", 64, 37);
    ASSERT_EQ(on.a, 1.0f);
    ASSERT_EQ(off.a, 1.0f);
    EXPECT_RGB_NEAR(screen_pixel(602 + 64, 159 + 37), on.c, "slide on");
    EXPECT_RGB_NEAR(screen_pixel(761 + 64, 376 + 37), off.c, "sound off");
    EXPECT_RGB_NEAR(screen_pixel(602 + 64, 593 + 37), on.c, "music on");
    click(800, 200);
    options_screen();
    EXPECT_RGB_NEAR(screen_pixel(761 + 64, 159 + 37), off.c, "slide switched off");
}

TEST_F(options_test, sound_off_pauses_the_waves_at_once_and_on_resumes_them_in_a_sea_scene)
{
    app.scene_no = 33;
    update_ambient();
    ASSERT_NE(sound.waves_channel, 0);
    platform::clear_audio_log();
    click(800, 400);
    EXPECT_EQ(app.sound_option, 0);
    EXPECT_EQ(audio_calls("pause", "sound/sea/waves.ogg"), 1);
    click(650, 400);
    EXPECT_EQ(app.sound_option, 1);
    EXPECT_EQ(audio_calls("resume", "sound/sea/waves.ogg"), 1);
}

TEST_F(options_test, sound_on_outside_the_sea_leaves_the_waves_paused)
{
    app.scene_no = 33;
    update_ambient();
    app.scene_no = 36;
    click(800, 400);
    platform::clear_audio_log();
    click(650, 400);
    EXPECT_EQ(audio_calls("resume", "sound/sea/waves.ogg"), 0);
}

TEST_F(options_test, the_other_rows_leave_the_waves_alone)
{
    app.scene_no = 33;
    update_ambient();
    platform::clear_audio_log();
    click(800, 200);
    click(800, 600);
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
    set_options(1, 1, 1);
    load_options();
    EXPECT_EQ(app.slide_option, 0);
    EXPECT_EQ(app.sound_option, 1);
    EXPECT_EQ(app.music_option, 0);
}

TEST_F(options_test, a_left_click_alone_saves_nothing)
{
    click(800, 200);
    EXPECT_EQ(read_file(save_path("options.txt")), "");
}

}  // namespace
