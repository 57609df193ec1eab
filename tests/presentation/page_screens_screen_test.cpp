#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_loop.h"
#include "core/state.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image.h"
#include "presentation/buttons.h"
#include "presentation/page_screens.h"
#include "presentation/page_test_support.h"
#include "presentation/text_pages.h"
#include "world/scene_model.h"

namespace {

// The intro's "continue" button: centred on x 757, its top at y 633.
constexpr int continue_x = 757, continue_y = 633 + 20;
// A point on the book that holds nothing to press.
constexpr int page_x = 500, page_y = 700;

class page_screens_test : public game_test {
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
    // Where the book page's first hidden picture lies once shown: the first place where the page
    // laid out with its pictures shown differs from the page laid out without them.
    static page_item_type hidden_picture(const std::string& kind, const std::string& name)
    {
        const int saved = text_pages.reveal_pictures;
        platform::set_font(app.font_arial20);
        const std::string path = app.data_dir + "text/" + kind + "/" + name + ".txt";
        text_pages.reveal_pictures = 0;
        const page_layout_type hidden = lay_out_page(path, 55, 60, 414, 652, 550, page_screens.page_picture, 0);
        text_pages.reveal_pictures = 1;
        const page_layout_type shown = lay_out_page(path, 55, 60, 414, 652, 550, page_screens.page_picture, 0);
        text_pages.reveal_pictures = saved;
        for (size_t i = 0; i < shown.items.size(); ++i) {
            const page_item_type& s = shown.items[i];
            if (i >= hidden.items.size() || s.text != hidden.items[i].text || s.y != hidden.items[i].y)
                return s.picture ? s : page_item_type{};
        }
        return {};
    }
    // A pass on a cleared back buffer, so that nothing of an earlier frame shows through.
    static void fresh_pass()
    {
        platform::clear();
        run_pass();
    }
};

struct book_case {
    const char* screen;
    const char* kind;
    const char* name;
    const char* back;
};

const book_case book_pages[] = {
    {"how_to_play", "how_to_play", "mancala", "game"},
    {"how_to_win", "how_to_win", "mancala", "game"},
    {"puzzle_notes", "puzzle_notes", "hexagon2", "puzzle"},
};

TEST_F(page_screens_test, a_book_page_hides_its_pictures_until_a_click_on_the_page_and_a_right_click_goes_back)
{
    for (const book_case& c : book_pages) {
        text_pages = text_page_state{};
        page_screens = page_screen_state{};
        app.screen = c.screen;
        fresh_pass();
        EXPECT_EQ(text_pages.reveal_pictures, 0) << c.screen;
        const page_item_type hidden = hidden_picture(c.kind, c.name);
        ASSERT_GT(hidden.w, 0) << c.screen << " has no hidden picture";
        auto hidden_area = [&hidden] { return platform::read_back_buffer(hidden.x, hidden.y, hidden.w, hidden.h); };
        const std::vector<unsigned> before = hidden_area();
        fresh_pass();
        ASSERT_EQ(hidden_area(), before) << c.screen << ": the page is not drawn the same on every pass";

        press_at(page_x, page_y);
        EXPECT_EQ(text_pages.reveal_pictures, 1) << c.screen;
        EXPECT_EQ(app.screen, c.screen);
        fresh_pass();
        EXPECT_NE(hidden_area(), before) << c.screen << ": the revealed picture is not drawn";

        press_at(page_x, page_y, platform::mouse_right);
        EXPECT_EQ(app.screen, c.back);
    }
}

TEST_F(page_screens_test, a_click_on_the_corner_icon_opens_the_menu_and_reveals_nothing)
{
    app.screen = "how_to_play";
    run_pass();
    int x = 0, y = 0;
    ASSERT_TRUE(find_corner_icon_pixel(x, y));
    press_at(x, y);
    EXPECT_EQ(app.screen, "menu");
    EXPECT_EQ(text_pages.reveal_pictures, 0);
}

TEST_F(page_screens_test, another_book_page_starts_hidden_and_the_same_page_keeps_its_pictures_shown)
{
    app.screen = "how_to_play";
    run_pass();
    press_at(page_x, page_y);
    ASSERT_EQ(text_pages.reveal_pictures, 1);

    app.screen = "menu";
    run_pass();
    app.screen = "how_to_play";
    run_pass();
    EXPECT_EQ(text_pages.reveal_pictures, 1) << "coming back to the same page";

    app.screen = "how_to_win";
    run_pass();
    EXPECT_EQ(text_pages.reveal_pictures, 0) << "the how-to-win page";
}

TEST_F(page_screens_test, continue_turns_the_intro_pages_and_on_page_four_a_new_player_arrives_on_the_beach)
{
    app.screen = "intro";
    app.menu_return = "scene";
    app.scene_no = 0;
    run_pass();
    for (int page = 1; page <= 4; ++page) {
        ASSERT_EQ(app.screen, "intro") << "page " << page;
        EXPECT_EQ(page_screens.intro_page, page);
        platform::clear_audio_log();
        press_at(continue_x, continue_y);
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

TEST_F(page_screens_test, every_left_click_on_the_intro_belongs_to_the_intro)
{
    app.screen = "intro";
    run_pass();
    int x = 0, y = 0;
    ASSERT_TRUE(find_corner_icon_pixel(x, y));
    press_at(x, y);
    press_at(200, 300);
    EXPECT_EQ(app.screen, "intro");
    EXPECT_EQ(page_screens.intro_page, 1);
}

TEST_F(page_screens_test, a_right_click_leaves_the_intro_on_any_page)
{
    struct leaving {
        const char* menu_return;
        int scene_before, scene_after;
        const char* screen_after;
    };
    const leaving cases[] = {
        {"scene", 0, 33, "scene"},
        {"scene", 5, 5, "scene"},
        {"game", 0, 0, "game"},
    };
    for (const leaving& c : cases) {
        app.screen = "intro";
        app.menu_return = c.menu_return;
        app.scene_no = c.scene_before;
        page_screens.intro_page = 2;
        run_pass();
        press_at(200, 300, platform::mouse_right);
        EXPECT_EQ(app.screen, c.screen_after) << c.menu_return << " " << c.scene_before;
        EXPECT_EQ(app.scene_no, c.scene_after) << c.menu_return << " " << c.scene_before;
        EXPECT_EQ(page_screens.intro_page, 2);
    }
}

// The words of each page show in their own colour over the page's backdrop.
TEST_F(page_screens_test, every_page_shows_its_words_over_its_backdrop)
{
    struct shown {
        const char* screen;
        int page;
        int x, y, w, h;  // where words must show
        int r, g, b;
    };
    const shown pages[] = {
        {"how_to_play", 0, 55, 60, 414, 592, 0, 0, 72},      {"how_to_play", 0, 550, 60, 414, 592, 0, 0, 72},
        {"how_to_win", 0, 55, 60, 414, 592, 0, 0, 72},       {"how_to_win", 0, 550, 60, 414, 592, 0, 0, 72},
        {"puzzle_notes", 0, 55, 60, 414, 592, 0, 0, 72},     {"puzzle_notes", 0, 550, 60, 414, 592, 0, 0, 72},
        {"intro", 1, 55, 50, 414, 602, 255, 255, 192},       {"intro", 1, 550, 50, 414, 583, 255, 255, 192},
        {"intro", 2, 55, 50, 414, 602, 255, 255, 192},       {"intro", 2, 550, 50, 414, 583, 255, 255, 192},
        {"intro", 3, 55, 50, 414, 602, 255, 255, 192},       {"intro", 3, 550, 50, 414, 583, 255, 255, 192},
        {"intro", 4, 55, 50, 414, 602, 255, 255, 192},       {"intro", 4, 550, 50, 414, 583, 255, 255, 192},
    };
    app.background_image = platform::load_image(app.data_dir + "images/title/bgd.png", 0);
    for (const shown& p : pages) {
        app.screen = p.screen;
        page_screens.intro_page = p.page;
        text_pages.reveal_pictures = 0;
        fresh_pass();
        const std::string name = std::string(p.screen) + (p.page ? std::to_string(p.page) : "");
        EXPECT_GT(pixels_near(p.x, p.y, p.w, p.h, p.r, p.g, p.b), 200) << name << " at x " << p.x;
        keep_screenshot(name);
        if (p.page == 0 && p.x == 550) {
            press_at(page_x, page_y);
            fresh_pass();
            keep_screenshot(name + "_shown");
        }
    }
}

} // namespace
