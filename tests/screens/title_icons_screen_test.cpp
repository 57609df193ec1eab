/*
 * Steps the program through its opening screens pass by pass: the title and then the icon sheet
 * fade in, a choice loads the player's progress, glows and flies to the corner, and play begins at
 * the saved screen or the intro. The tests put clicks into app and read back app.screen, the
 * title_icons states, the clock, the audio log and pixels. Later tests call draw_corner_icon
 * directly. Loops that wait for a screen have a pass limit, so a screen that never changes fails
 * an expectation instead of hanging.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "core/main_loop.h"
#include "core/state.h"
#include "games/hexagon/hexagon_state.h"
#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/pictures/image.h"
#include "platform/sound/audio.h"
#include "platform/system/clock.h"
#include "presentation/flight.h"
#include "presentation/sound.h"
#include "screens/menu.h"
#include "screens/title_icons.h"
#include "support/places.h"
#include "world/player_view.h"

namespace {

// Inside one icon's rectangle each (the icon table).
constexpr int quarm_x = icon_point(0).x, quarm_y = icon_point(0).y;
constexpr int bert_x = icon_point(1).x, bert_y = icon_point(1).y;
constexpr int ringo_x = icon_point(4).x, ringo_y = icon_point(4).y;

// No screen is set here: the tests rely on the reset state starting at the title.
class title_test : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        load_content();
    }
};

TEST_F(title_test, without_music_the_title_fades_for_501_passes)
{
    app.music_option = 0;
    int wx = 0, wy = 0;
    ASSERT_TRUE(find_opaque_pixel("images/title/harrowen.png", wx, wy));
    const rgb word = content_pixel("images/title/harrowen.png", wx, wy).c;
    const rgb bg = content_pixel("images/title/bgd.png", 551 + wx, 340 + wy).c;
    run_pass();  // loads the pictures
    EXPECT_EQ(title_icons.title_state, 1);
    // The loading pass is not part of the fade. Passes 1 to 500 must stay on the title and the
    // 501st leaves it, 502 calls in all.
    for (int pass = 1; pass <= 500; ++pass) {
        run_pass();
        ASSERT_EQ(app.screen, "title") << "left on fade pass " << pass;
        if (pass == 250)
            EXPECT_RGB_NEAR(screen_pixel(551 + wx, 340 + wy), mix(word, title_icons.title_alpha, bg), "half faded in");
    }
    run_pass();
    EXPECT_EQ(app.screen, "icons");
    EXPECT_GE(title_icons.title_alpha, 1.0f);
    EXPECT_EQ(audio_calls("play", "music/pizz.ogg"), 0);
}

TEST_F(title_test, with_music_the_title_lasts_as_long_as_its_music)
{
    run_pass();
    ASSERT_EQ(audio_calls("play", "music/pizz.ogg"), 1);
    const int start = platform::millisecs();
    const int length = platform::sound_length_ms(sound.music_sound);
    // 501 passes of 20 ms make 10,020 ms. Only with longer music can the test tell the music's end
    // from the fade's end.
    ASSERT_GT(length, 501 * 20) << "the music outlasts the fade";
    int wx = 0, wy = 0;
    ASSERT_TRUE(find_opaque_pixel("images/title/harrowen.png", wx, wy));
    const rgb word = content_pixel("images/title/harrowen.png", wx, wy).c;
    int passes = 0;
    while (app.screen == "title" && passes < 10000) {
        run_pass();
        ++passes;
        // The fade is complete: the second word stands in full while the music plays on.
        if (passes == 520)
            EXPECT_RGB_NEAR(screen_pixel(551 + wx, 340 + wy), word, "the second word");
    }
    EXPECT_EQ(app.screen, "icons");
    EXPECT_FALSE(platform::channel_playing(sound.music_channel));
    // The clock was read after the pass that started the music, so the wait may measure one 20 ms
    // pass short; up to three passes late are allowed.
    EXPECT_GE(platform::millisecs() - start, length - 20);
    EXPECT_LE(platform::millisecs() - start, length + 60);
}

TEST_F(title_test, a_click_skips_to_the_icons_and_stops_the_music)
{
    for (int i = 0; i < 10; ++i)
        run_pass();
    press_at(500, 500);
    run_pass();
    EXPECT_EQ(app.screen, "icons");
    // The click is used up, or the icon screen could take it as its own on the next pass.
    EXPECT_EQ(app.left_click, 0);
    EXPECT_EQ(audio_calls("stop", "music/pizz.ogg"), 1);
    EXPECT_FALSE(platform::channel_playing(sound.music_channel));
}

// Bert played before: he stood in the wood, scene 5, coming from the plaza...
constexpr const char* bert_in_the_wood = "0\r\n0\r\n1\r\n0\r\nscene\r\n5\r\nmancala\r\n\r\n\r\n4\r\n";
// ... or he left the jigsaw unsolved in the plaza, where scene 4 opens it again on entry.
constexpr const char* bert_at_the_jigsaw = "1\r\n0\r\n0\r\n0\r\npuzzle\r\n4\r\n\r\nhexagon2\r\n\r\n36\r\n";

// The tests start past the title, so the background is loaded here instead. icon_state holds the
// stage the helpers wait for: 0 the fade, 1 waiting for a choice, 2 the glow, 3 the start of the
// flight.
class icons_test : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        load_content();
        app.background_image = platform::load_image(app.data_dir + "images/title/bgd.png", 0);
        app.screen = "icons";
    }
    // The fade clicked away: the icons wait for a choice.
    void reach_choice()
    {
        // One pass runs before the click, and (5, 5) lies outside every icon, so the click ends
        // the fade without choosing.
        run_pass();
        press_at(5, 5);
        run_pass();
        ASSERT_EQ(title_icons.icon_state, 1);
    }
    void choose(int x, int y)
    {
        press_at(x, y);
        run_pass();
        ASSERT_EQ(title_icons.icon_state, 2);
    }
    void write_bert_progress() { write_file(save_path("Bert.txt"), bert_in_the_wood); }
};

TEST_F(icons_test, the_first_pass_starts_the_music_and_the_fade_takes_101_passes)
{
    run_pass();
    EXPECT_EQ(audio_calls("play", "music/icons.ogg"), 1);
    EXPECT_EQ(title_icons.icon_state, 0);
    for (int pass = 1; pass <= 100; ++pass) {
        run_pass();
        ASSERT_EQ(title_icons.icon_state, 0) << "fade pass " << pass;
        ASSERT_EQ(app.show_pointer, 0);
    }
    // Pass 101 of the fade; with the pass that started the music this is the 102nd call. The
    // pointer appears only now, when there is something to choose.
    run_pass();
    EXPECT_EQ(title_icons.icon_state, 1);
    EXPECT_EQ(app.show_pointer, 1);
}

TEST_F(icons_test, the_fade_rises_from_black)
{
    run_pass();
    for (int pass = 1; pass <= 30; ++pass)
        run_pass();
    const float a = title_icons.icon_alpha;
    // A point where the sheet is see-through: only the background, at the fade's strength.
    const picture_pixel sheet = content_pixel("images/icons/icons.png", 5, 5);
    // The expected colour below leaves the sheet out. The channels or-ed together give 0 only if
    // all three are 0, so a black pixel is accepted as well as one with alpha 0.
    ASSERT_TRUE(sheet.a == 0.0f || (sheet.c.r | sheet.c.g | sheet.c.b) == 0);
    const rgb bg = content_pixel("images/title/bgd.png", 5, 5).c;
    EXPECT_RGB_NEAR(screen_pixel(5, 5), mix(bg, a, {0, 0, 0}), "the background at the fade's strength");
}

TEST_F(icons_test, a_click_during_the_fade_completes_it_and_the_choice_needs_another)
{
    run_pass();
    for (int i = 0; i < 5; ++i)
        run_pass();
    // Aimed at an icon on purpose: the empty name below shows that the click which ends the fade
    // does not choose as well.
    press_at(quarm_x, quarm_y);
    run_pass();
    EXPECT_EQ(title_icons.icon_state, 1);
    EXPECT_EQ(app.show_pointer, 1);
    EXPECT_EQ(app.left_click, 0);
    EXPECT_EQ(app.player_icon.name, "");
    const rgb bg = content_pixel("images/title/bgd.png", 5, 5).c;
    EXPECT_RGB_NEAR(screen_pixel(5, 5), bg, "the fade is complete");

    press_at(quarm_x, quarm_y);
    run_pass();
    EXPECT_EQ(title_icons.icon_state, 2);
    EXPECT_EQ(app.player_icon.name, "Quarm");
}

TEST_F(icons_test, a_click_beside_the_icons_is_ignored)
{
    reach_choice();
    press_at(5, 5);
    run_pass();
    EXPECT_EQ(title_icons.icon_state, 1);
    EXPECT_EQ(app.player_icon.name, "");
}

TEST_F(icons_test, choosing_an_icon_loads_its_progress_glows_and_flies_to_the_corner)
{
    write_bert_progress();
    reach_choice();
    choose(bert_x, bert_y);

    const icon_type& icon = app.player_icon;
    EXPECT_EQ(icon.name, "Bert");
    const int w = platform::image_width(icon.img), h = platform::image_height(icon.img);
    ASSERT_GT(w, 0);
    EXPECT_EQ(icon.x1, 10);
    EXPECT_EQ(icon.x2, 10 + w);
    // The icon keeps 10 pixels from the left and bottom edges of the 768 high screen: with h = 80
    // it spans y 678 to 758.
    EXPECT_EQ(icon.y1, 768 - h - 10);
    EXPECT_EQ(icon.y2, 768 - 10);
    EXPECT_EQ(platform::image_handle_x(icon.img100), platform::image_width(icon.img100) / 2);
    EXPECT_EQ(title_icons.icon_glow_x, 480);
    EXPECT_EQ(title_icons.icon_glow_y, 134);
    EXPECT_EQ(app.scene_no, 5) << "the progress is loaded";
    EXPECT_EQ(app.new_player, 0);

    // The glow lasts a little over 300 ms, then the flight starts with its music.
    const int glow_start = title_icons.icon_time;
    int passes = 0;
    while (app.screen == "icons" && passes < 100) {
        run_pass();
        ++passes;
    }
    ASSERT_EQ(app.screen, "anim");
    EXPECT_GT(platform::millisecs() - glow_start, 300);
    // The 80 ms above 300 leave room for four passes of 20 ms, as the end of the glow is noticed
    // only when a pass runs.
    EXPECT_LE(platform::millisecs() - glow_start, 380);
    EXPECT_EQ(audio_calls("play", "music/start1.ogg"), 1);
    const anim_type& a = flight.anim;
    EXPECT_EQ(a.name, "icon");
    EXPECT_EQ(a.img, title_icons.icon_big_image);
    EXPECT_EQ(a.steps, 100);
    EXPECT_FLOAT_EQ(a.final_scale, 0.4f);
    EXPECT_EQ(a.scene, 0);
    EXPECT_FLOAT_EQ(a.x, 480 + 35);
    EXPECT_FLOAT_EQ(a.y, 134 + 35);
    // The flight covers its way in 100 equal steps, from (515, 169) to the corner icon's top left:
    // dx is -5.05, and dy is 5.09 if y1 is 678.
    EXPECT_FLOAT_EQ(a.dx, (10.0f - 515.0f) / 100.0f);
    EXPECT_FLOAT_EQ(a.dy, (static_cast<float>(icon.y1) - 169.0f) / 100.0f);

    passes = 0;
    while (app.screen == "anim" && passes < 200) {
        run_pass();
        ++passes;
    }
    EXPECT_EQ(app.screen, "scene") << "Bert's saved screen";
    EXPECT_GE(passes, 99);
}

TEST_F(icons_test, a_player_who_left_the_jigsaw_unsolved_is_greeted_too_and_then_meets_it)
{
    write_file(save_path("Bert.txt"), bert_at_the_jigsaw);
    reach_choice();
    choose(bert_x, bert_y);
    int passes = 0;
    while (app.screen == "icons" && passes < 100) {
        run_pass();
        ++passes;
    }
    // The save names the puzzle as its screen and scene 4 opens it on entry, yet neither may take
    // over before the greeting has played.
    ASSERT_EQ(app.screen, "anim") << "the glow, then the flight";
    EXPECT_EQ(audio_calls("play", "music/start1.ogg"), 1);
    passes = 0;
    while (app.screen == "anim" && passes < 200) {
        run_pass();
        ++passes;
    }
    EXPECT_GE(passes, 99);
    EXPECT_EQ(app.screen, "puzzle");
    EXPECT_EQ(app.scene_no, 4);
    EXPECT_EQ(app.puzzle_name, "hexagon2");
}

struct greeting_case {
    const char* what;
    const char* save;    // Bert's progress file; null for a new player
    int click_in_state;  // 2 the glow, 3 the flight's start
    const char* screen;
};

// The test framework prints the parameter through this, so a failure shows the case's description,
// not the struct's bytes.
std::ostream& operator<<(std::ostream& out, const greeting_case& c) { return out << c.what; }

class greeting_skips : public icons_test, public ::testing::WithParamInterface<greeting_case> {};

TEST_P(greeting_skips, resume_play_at_once)
{
    const greeting_case& c = GetParam();
    if (c.save)
        write_file(save_path("Bert.txt"), c.save);
    reach_choice();
    choose(c.save ? bert_x : ringo_x, c.save ? bert_y : ringo_y);
    // Setting the stage directly puts the click on the glow or the flight's start without running
    // the passes between.
    title_icons.icon_state = c.click_in_state;
    app.left_click = 1;
    // Called directly rather than through run_pass, so that only the icon screen handles the click
    // and the screen it opens has had no pass of its own when checked.
    icon_screen();
    EXPECT_EQ(app.left_click, 0) << c.what;
    EXPECT_EQ(app.screen, c.screen) << c.what;
    EXPECT_EQ(audio_calls("play", "music/start1.ogg"), 0) << c.what;
    if (app.screen != "puzzle")
        return;
    // The click was the greeting's: the jigsaw bursts apart as it does when met afresh.
    run_pass();
    EXPECT_EQ(hexagon.shatter_active, 1);
}

INSTANTIATE_TEST_SUITE_P(
    icons, greeting_skips,
    ::testing::Values(greeting_case{"a click on the glow, saved player", bert_in_the_wood, 2, "scene"},
                      greeting_case{"a click at the flight's start, saved player", bert_in_the_wood, 3, "scene"},
                      greeting_case{"a click on the glow, saved at the jigsaw", bert_at_the_jigsaw, 2, "puzzle"},
                      greeting_case{"a click on the glow, new player", nullptr, 2, "intro"},
                      greeting_case{"a click at the flight's start, new player", nullptr, 3, "intro"}));

TEST_F(icons_test, a_new_player_flies_to_the_intro_and_starts_on_the_beach)
{
    reach_choice();
    choose(ringo_x, ringo_y);
    EXPECT_EQ(app.player_icon.name, "Ringo");
    EXPECT_EQ(app.new_player, 1);
    EXPECT_EQ(app.scene_no, 33);
    int passes = 0;
    while (app.screen != "intro" && passes < 300) {
        run_pass();
        ++passes;
    }
    EXPECT_EQ(app.screen, "intro");
}

class corner_icon_test : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        load_content();
        give_player_icon("Quarm");
        ASSERT_TRUE(find_corner_icon_pixel(icon_x, icon_y));
    }
    int icon_x = 0, icon_y = 0;
};

struct corner_case {
    const char* screen;
    const char* menu_return;  // after the click
};

std::ostream& operator<<(std::ostream& out, const corner_case& c) { return out << c.screen; }

class corner_icon_opens_the_menu : public corner_icon_test, public ::testing::WithParamInterface<corner_case> {};

TEST_P(corner_icon_opens_the_menu, remembering_only_play_screens)
{
    const corner_case& c = GetParam();
    app.screen = c.screen;
    // This names none of the screens tested, so still finding it after the click proves that
    // menu_return was left alone.
    app.menu_return = "earlier";
    point_at(icon_x, icon_y);
    app.left_click = 1;
    draw_corner_icon();
    EXPECT_EQ(app.screen, "menu") << c.screen;
    EXPECT_EQ(app.menu_return, c.menu_return) << c.screen;
    EXPECT_EQ(app.left_click, 0) << c.screen;
}

// The first four screens become the place to return to; the book, how-to and notes pages keep the
// earlier one, so the menu leads back to play and not to a page.
INSTANTIATE_TEST_SUITE_P(icons, corner_icon_opens_the_menu,
                         ::testing::Values(corner_case{"scene", "scene"}, corner_case{"game", "game"},
                                           corner_case{"puzzle", "puzzle"}, corner_case{"intro", "intro"},
                                           corner_case{"game_book", "earlier"}, corner_case{"puzzle_book", "earlier"},
                                           corner_case{"how_to_play", "earlier"}, corner_case{"how_to_win", "earlier"},
                                           corner_case{"puzzle_notes", "earlier"}));

TEST_F(corner_icon_test, is_shown_only_under_the_pointer_and_a_click_beside_it_stays)
{
    app.screen = "scene";
    platform::set_clear_color(10, 20, 30);
    platform::clear();
    point_at(500, 300);
    // This click is off the icon and must still be pending afterwards, so that the screen under it
    // can use it.
    app.left_click = 1;
    draw_corner_icon();
    EXPECT_RGB_NEAR(screen_pixel(icon_x, icon_y), (rgb{10, 20, 30}), "hidden");
    EXPECT_EQ(app.screen, "scene");
    EXPECT_EQ(app.left_click, 1);

    // The leftover click would open the menu once the pointer is on the icon; this half checks
    // only the drawing.
    app.left_click = 0;
    point_at(icon_x, icon_y);
    draw_corner_icon();
    const picture_pixel p = content_pixel("images/icons/small/Quarm.png", icon_x - 10, icon_y - app.player_icon.y1);
    EXPECT_RGB_NEAR(screen_pixel(icon_x, icon_y), p.c, "shown");
    EXPECT_EQ(app.screen, "scene");
    // Drawing must leave the mask blend set for whatever is drawn next.
    EXPECT_EQ(platform::get_blend(), platform::blend_mask);
}

TEST_F(corner_icon_test, opened_from_the_game_book_the_menu_still_leads_back_to_play)
{
    app.background_image = platform::load_image(app.data_dir + "images/title/bgd.png", 0);
    app.menu_return = "game";
    app.screen = "game_book";
    press_at(icon_x, icon_y);
    draw_corner_icon();
    ASSERT_EQ(app.screen, "menu");
    EXPECT_EQ(app.menu_return, "game");
    // The right click leaves the menu for menu_return. Had the icon recorded the book, this would
    // lead to game_book instead of the game.
    app.right_click = 1;
    menu_screen();
    EXPECT_EQ(app.screen, "game");
}

}  // namespace
