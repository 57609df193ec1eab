/*
 * Checks the picture flight that runs on the "anim" screen, from start_anim through repeated
 * update_anim calls to the screen that follows. A red square flies over backgrounds without red,
 * so red_box can find where it was drawn and how large. The simulated clock is moved by hand in
 * most tests, because movement depends on elapsed time while shrinking does not. flight holds the
 * running animation; app holds the screen name, the click, and the saved screen and new-player
 * flag that help decide where the flight ends.
 */
#include <cmath>
#include <string>
#include <vector>

#include "core/main_loop.h"
#include "core/state.h"
#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/input/events.h"
#include "platform/pictures/image.h"
#include "platform/sound/audio.h"
#include "platform/system/clock.h"
#include "presentation/flight.h"
#include "support/game/game_fixture.h"

namespace {

constexpr int screen_w = 1024, screen_h = 768;

// A picture of one colour made through the platform: filled on the back buffer and copied off.
platform::Image solid_picture(int w, int h, int r, int g, int b)
{
    platform::set_blend(platform::blend_solid);
    platform::set_color(r, g, b);
    platform::fill_rect(0, 0, w, h);
    platform::set_color(255, 255, 255);
    platform::set_blend(platform::blend_mask);
    platform::Image img = platform::create_image(w, h);
    platform::copy_to_image(0, 0, w, h, img);
    return img;
}

void fill_screen(int r, int g, int b)
{
    platform::set_clear_color(r, g, b);
    platform::clear();
}

// Edges are inclusive, hence the + 1: columns 450 to 849 are 400 wide. An empty box holds -1
// throughout and would report a width of 1, so empty() has to be asked first.
struct box {
    int left = -1, top = -1, right = -1, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    bool empty() const { return left < 0; }
};

// Where the mostly red pixels of the back buffer are.
box red_box()
{
    const std::vector<unsigned> px = platform::read_back_buffer(0, 0, screen_w, screen_h);
    box b;
    for (int y = 0; y < screen_h; ++y)
        for (int x = 0; x < screen_w; ++x) {
            const unsigned p = px[static_cast<size_t>(y * screen_w + x)];
            const int r = static_cast<int>((p >> 16) & 0xff), bl = static_cast<int>(p & 0xff);
            // Blue and green backgrounds fail the red test; blended edge pixels count once red
            // reaches half. Yellow would count too, so this does not suit frames with the overlay.
            if (r < 128 || bl >= 128)
                continue;
            if (b.empty()) {
                b = {x, y, x, y};
            } else {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
        }
    return b;
}

class flight_test : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        // Both pictures are painted on the back buffer, so the screen is filled blue after they
        // are made.
        picture = solid_picture(400, 400, 255, 0, 0);
        app.background_image = solid_picture(screen_w, screen_h, 0, 0, 255);
        fill_screen(0, 0, 255);
    }
    // One pass of the "anim" screen at the frame timer's pace.
    void pass()
    {
        update_anim();
        platform::present();
        app.left_click = 0;
        // 20 ms is over the 10 ms a step has to exceed, so the next pass moves the flight again.
        platform::sim_advance_clock(20);
    }
    bool start(const std::string& name, int steps, float final_scale, int scene = 0,
               const platform::Image& overlay = nullptr)
    {
        return start_anim(name, picture, x0, y0, x1, y1, "", steps, final_scale, scene, overlay);
    }
    platform::Image picture;
    float x0 = 450, y0 = 100, x1 = 20, y1 = 300;
};

}  // namespace

TEST_F(flight_test, the_icon_flight_moves_a_step_and_shrinks_each_frame)
{
    app.saved_screen = "game_book";
    ASSERT_TRUE(start("icon", 100, 0.4f));
    EXPECT_EQ(app.screen, "anim");
    // dx is (20 - 450) / 100 = -4.3 and dy is 2.
    const float dx = (x1 - x0) / 100, dy = (y1 - y0) / 100;
    for (int k = 1; k <= 100; ++k) {
        SCOPED_TRACE("frame " + std::to_string(k));
        ASSERT_EQ(app.screen, "anim");
        update_anim();
        const box b = red_box();
        ASSERT_FALSE(b.empty());
        // Shrinking comes before drawing and moving after it. So frame k has the scale after k
        // shrinks, (1 - 0.4) / 100 = 0.006 each, and the place after k - 1 steps: frame 1 is 397.6
        // wide and still at 450, frame 100 is 160 wide at 24.3.
        const float scale = 1.0f - 0.006f * static_cast<float>(k);
        EXPECT_NEAR(b.left, x0 + static_cast<float>(k - 1) * dx, 1.0);
        EXPECT_NEAR(b.top, y0 + static_cast<float>(k - 1) * dy, 1.0);
        EXPECT_NEAR(b.width(), 400 * scale, 1.0);
        EXPECT_NEAR(b.height(), 400 * scale, 1.0);
        // The drawing scale must be back at 1, or what is drawn later would shrink as well.
        EXPECT_EQ(platform::scale_x(), 1.0f);
        EXPECT_EQ(platform::scale_y(), 1.0f);
        platform::present();
        platform::sim_advance_clock(20);
    }
    // The hundredth frame ended it: play resumes where the player left it.
    EXPECT_EQ(app.screen, "game_book");
    EXPECT_EQ(flight.anim_done, 1);
    EXPECT_NEAR(flight.anim.scale, 0.4f, 1e-4);
}

TEST_F(flight_test, a_click_skips_to_where_the_natural_end_goes)
{
    struct ending {
        const char* name;
        const char* saved_screen;
        int new_player;
        const char* next;
    };
    // An "icon" flight goes to the saved screen, to "scene" if there is none, and to "intro" for a
    // new player even with a screen saved. The other names end in "scene" whatever the saved
    // screen and new_player hold.
    const ending cases[] = {
        {"icon", "game_book", 0, "game_book"}, {"icon", "", 0, "scene"}, {"icon", "puzzle", 1, "intro"},
        {"turn", "game_book", 0, "scene"},     {"", "", 1, "scene"},
    };
    for (const ending& c : cases) {
        for (int click_on : {0, 1, 3}) {  // 0: no click, else the frame clicked
            SCOPED_TRACE(std::string(c.name) + " click on " + std::to_string(click_on));
            app.saved_screen = c.saved_screen;
            app.new_player = c.new_player;
            app.screen = "icons";
            ASSERT_TRUE(start(c.name, 5, 0.5f));
            fill_screen(0, 255, 0);
            int frames = 0;
            // The limit of 10 keeps a flight that fails to end from hanging the test.
            for (int k = 1; k <= 10 && app.screen == "anim"; ++k) {
                // Green wipes the last frame's red, so red_box sees what this pass drew.
                fill_screen(0, 255, 0);
                if (k == click_on) {
                    app.left_click = 1;
                    update_anim();
                    // Taken, so that the corner icon later in the pass does not act on it.
                    EXPECT_EQ(app.left_click, 0);
                } else {
                    update_anim();
                }
                if (!red_box().empty())
                    ++frames;
                platform::present();
                platform::sim_advance_clock(20);
            }
            EXPECT_EQ(app.screen, c.next);
            EXPECT_EQ(flight.anim_done, 1);
            // The clicked pass draws no picture: a click on frame 3 leaves 2 frames, on frame 1
            // none.
            EXPECT_EQ(frames, click_on == 0 ? 5 : click_on - 1);
        }
    }
}

TEST_F(flight_test, a_one_step_flight_draws_its_start_and_ends_in_the_same_pass)
{
    // With one step the whole shrink, 1 - 0.5, falls on the first frame: 400 * 0.5 = 200.
    ASSERT_TRUE(start("turn", 1, 0.5f));
    update_anim();
    const box b = red_box();
    EXPECT_NEAR(b.left, x0, 1.0);
    EXPECT_NEAR(b.top, y0, 1.0);
    EXPECT_NEAR(b.width(), 200, 1.0);  // its only frame has the final scale
    EXPECT_EQ(app.screen, "scene");
    EXPECT_EQ(flight.anim_done, 1);
    // Once done, further passes on the screen draw nothing.
    app.screen = "anim";
    fill_screen(0, 255, 0);
    platform::sim_advance_clock(20);
    update_anim();
    EXPECT_TRUE(red_box().empty());
    EXPECT_EQ(app.screen, "anim");
}

TEST_F(flight_test, a_step_needs_more_than_ten_ms_or_a_clock_gone_back_but_the_scale_shrinks_every_pass)
{
    struct timing {
        int since_last_step;
        bool steps;
    };
    // Each number is the age of the last step in milliseconds. Ten is still too soon, eleven is
    // enough. A negative age means the clock went back; without that case the flight would stand
    // still until the clock caught up.
    const timing cases[] = {{0, false}, {5, false}, {10, false}, {11, true}, {-1, true}, {-100000, true}};
    for (const timing& c : cases) {
        SCOPED_TRACE(c.since_last_step);
        ASSERT_TRUE(start("turn", 10, 0.5f));
        pass();
        // count starts at 1 and the first pass steps.
        ASSERT_EQ(flight.anim.count, 2);
        const float x = flight.anim.x, scale = flight.anim.scale;
        flight.anim.ms = platform::millisecs() - c.since_last_step;
        update_anim();
        EXPECT_EQ(flight.anim.count, c.steps ? 3 : 2);
        EXPECT_FLOAT_EQ(flight.anim.x, c.steps ? x + flight.anim.dx : x);
        EXPECT_EQ(flight.anim.ms, c.steps ? platform::millisecs() : platform::millisecs() - c.since_last_step);
        // (1 - 0.5) / 10 = 0.05, taken off with or without a step.
        EXPECT_FLOAT_EQ(flight.anim.scale, scale - 0.05f);
        // What was drawn stands where the flight stood before the step.
        EXPECT_NEAR(red_box().left, x, 1.0);
    }
}

TEST_F(flight_test, extra_passes_shrink_the_picture_ahead_of_its_movement)
{
    ASSERT_TRUE(start("turn", 10, 0.5f));
    update_anim();
    // Two more events inside the same 10 ms: two more frames, no step.
    for (int i = 0; i < 2; ++i) {
        platform::sim_advance_clock(3);
        update_anim();
    }
    EXPECT_EQ(flight.anim.count, 2);
    const box b = red_box();
    // One step and three shrinks: left is 450 - 43 = 407, width 400 * 0.85 = 340.
    EXPECT_NEAR(b.left, x0 + flight.anim.dx, 1.0);
    EXPECT_NEAR(b.width(), 400 * (1 - 3 * 0.05f), 1.0);
}

TEST_F(flight_test, a_final_scale_of_zero_draws_unscaled_whatever_the_scale_held)
{
    // Stand for leftovers of an earlier flight. A final scale of 0 turns scaling off, so
    // start_anim leaves scale alone and drawing must not use it.
    flight.anim.scale = 0.25f;
    flight.anim.delta_scale = 0.1f;
    ASSERT_TRUE(start("turn", 4, 0));
    EXPECT_EQ(flight.anim.scale, 0.25f);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        fill_screen(0, 0, 255);
        update_anim();
        const box b = red_box();
        EXPECT_EQ(b.width(), 400);
        EXPECT_EQ(b.height(), 400);
        EXPECT_EQ(platform::scale_x(), 1.0f);
        platform::sim_advance_clock(20);
    }
    EXPECT_EQ(app.screen, "scene");
}

TEST_F(flight_test, the_backdrop_is_black_or_the_scene_and_the_overlay_goes_on_top)
{
    // A scene flight without a scene clears to black behind the picture.
    ASSERT_TRUE(start("turn", 3, 0.5f, 0));
    fill_screen(0, 255, 0);
    update_anim();
    // (1000, 700) lies clear of the square, which on the first frame reaches from (450, 100) to
    // (850, 500) at most.
    EXPECT_EQ(platform::read_back_buffer(1000, 700, 1, 1)[0] & 0xffffffu, 0x000000u);

    // With a scene, what the main loop drew stays behind it.
    const platform::Image overlay = solid_picture(30, 20, 255, 255, 0);
    ASSERT_TRUE(start("turn", 3, 0.5f, 6, overlay));
    fill_screen(0, 255, 0);
    update_anim();
    EXPECT_EQ(platform::read_back_buffer(1000, 700, 1, 1)[0] & 0xffffffu, 0x00ff00u);
    EXPECT_EQ(platform::read_back_buffer(0, 0, 1, 1)[0] & 0xffffffu, 0xffff00u);
    // The overlay lies in the top left corner: (29, 19) is its last pixel, (30, 20) the first
    // outside.
    EXPECT_EQ(platform::read_back_buffer(29, 19, 1, 1)[0] & 0xffffffu, 0xffff00u);
    EXPECT_EQ(platform::read_back_buffer(30, 20, 1, 1)[0] & 0xffffffu, 0x00ff00u);
    // The overlay covers the moving picture where they meet.
    ASSERT_TRUE(start_anim("turn", picture, 0, 0, 100, 100, "", 3, 0, 6, overlay));
    // Picture and overlay both start at (0, 0), so (10, 10) is covered by the overlay and (40, 40)
    // is not.
    update_anim();
    EXPECT_EQ(platform::read_back_buffer(10, 10, 1, 1)[0] & 0xffffffu, 0xffff00u);
    EXPECT_EQ(platform::read_back_buffer(40, 40, 1, 1)[0] & 0xffffffu, 0xff0000u);

    // The icon flight draws the title's background instead.
    ASSERT_TRUE(start("icon", 3, 0.5f, 0));
    fill_screen(0, 255, 0);
    update_anim();
    EXPECT_EQ(platform::read_back_buffer(1000, 700, 1, 1)[0] & 0xffffffu, 0x0000ffu);
}

TEST_F(flight_test, a_flight_of_no_steps_is_refused_and_changes_nothing)
{
    ASSERT_TRUE(start("icon", 7, 0.4f));
    update_anim();
    // A copy to compare with. The refused calls below pass values that differ from the running
    // flight's, so a field written before the check on steps would show.
    const anim_type before = flight.anim;
    const int started = flight.anim_started;
    for (int steps : {0, -1, -100}) {
        SCOPED_TRACE(steps);
        app.screen = "icons";
        EXPECT_FALSE(start_anim("turn", nullptr, 1, 2, 3, 4, "number_box", steps, 0.5f, 6, nullptr));
        EXPECT_EQ(app.screen, "icons");
        EXPECT_EQ(flight.anim.name, before.name);
        EXPECT_EQ(flight.anim.img, before.img);
        EXPECT_EQ(flight.anim.steps, before.steps);
        EXPECT_EQ(flight.anim.count, before.count);
        EXPECT_EQ(flight.anim.x, before.x);
        EXPECT_EQ(flight.anim.dx, before.dx);
        EXPECT_EQ(flight.anim.scale, before.scale);
        EXPECT_EQ(flight.anim.delta_scale, before.delta_scale);
        EXPECT_EQ(flight.anim.scene, before.scene);
        EXPECT_EQ(flight.anim_started, started);
        EXPECT_TRUE(platform::audio_log().empty());
    }
}

TEST_F(flight_test, a_flight_with_a_sound_name_plays_that_wav_as_a_named_effect)
{
    ASSERT_TRUE(start_anim("turn", picture, 0, 0, 10, 10, "number_box", 5, 0, 0, nullptr));
    const auto& log = platform::audio_log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].op, "play");
    EXPECT_EQ(log[0].path, app.data_dir + "sound/number_box.wav");
    // Cleared so that the silent flight below is judged alone.
    platform::clear_audio_log();
    ASSERT_TRUE(start("turn", 5, 0));
    EXPECT_TRUE(platform::audio_log().empty());
}

TEST_F(flight_test, a_left_press_during_the_flight_skips_it_on_the_next_pass)
{
    app.saved_screen = "game_book";
    ASSERT_TRUE(start("icon", 100, 0.4f));
    for (int i = 0; i < 3; ++i)
        run_pass();
    ASSERT_EQ(flight.anim.count, 4);
    platform::sim_push_event({platform::event_kind::mouse_down, 0, platform::mouse_left});
    run_pass();  // the frame before the press, then the wait takes the press
    EXPECT_EQ(app.screen, "anim");
    run_pass();
    EXPECT_EQ(app.screen, "game_book");
    // The skip ends the flight without another step, so count stays at the 5 of the pass before.
    EXPECT_EQ(flight.anim.count, 5);
}
