/*
 * Runs whole main-loop passes on the book and introduction pages and checks the back buffer, the
 * current screen and the reveal flag after simulated clicks. The fixture prepares the content and
 * the names the pages depend on. The first test lays a page out with and without its pictures to
 * learn where one would lie, then compares the pixels there before and after a click. Everything
 * meets in global state: app.screen picks the page and text_pages.reveal_pictures says whether
 * pictures show, so a test must set these before the pass that draws them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_loop.h"
#include "core/state.h"
#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "platform/pictures/image.h"
#include "presentation/page_screens.h"
#include "presentation/page_test_support.h"
#include "presentation/text_pages.h"
#include "screens/intro.h"

namespace {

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
        // These two names must match those in book_pages, since the screens take the game or
        // puzzle from here while hidden_picture builds its path from the table.
        app.game_name = "mancala";
        app.puzzle_name = "hexagon2";
        app.scene_no = 6;
    }
    // Where the book page's first hidden picture lies once shown: the first place where the page
    // laid out with its pictures shown differs from the page laid out without them.
    static page_item_type hidden_picture(const std::string& kind, const std::string& name)
    {
        // The flag belongs to the screen being tested too, so it is put back before any return;
        // otherwise the lookup itself would reveal the pictures.
        const int saved = text_pages.reveal_pictures;
        // Both layouts use the same font, so they can differ only through the reveal flag.
        platform::set_font(app.font_arial20);
        const std::string path = app.data_dir + "text/" + kind + "/" + name + ".txt";
        text_pages.reveal_pictures = 0;
        const page_layout_type hidden = lay_out_page(path, book_left_x, book_top, book_width, book_bottom, book_right_x,
                                                     page_screens.page_picture, 0);
        text_pages.reveal_pictures = 1;
        const page_layout_type shown = lay_out_page(path, book_left_x, book_top, book_width, book_bottom, book_right_x,
                                                    page_screens.page_picture, 0);
        text_pages.reveal_pictures = saved;
        // Items are compared by index on text and y. If the hidden layout has 12 items that all
        // match, item 12 of the shown one is the first difference. A first difference that is not
        // a picture gives an empty item, which the caller takes as nothing found.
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

// The row with kind puzzle_notes and name hexagon2 is laid out from
// text/puzzle_notes/hexagon2.txt, and a right click there must lead to the screen named in back.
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
        // The case before ends with its pictures revealed, so both states start anew here.
        text_pages = text_page_state{};
        page_screens = page_screen_state{};
        app.screen = c.screen;
        fresh_pass();
        EXPECT_EQ(text_pages.reveal_pictures, 0) << c.screen;
        const page_item_type hidden = hidden_picture(c.kind, c.name);
        ASSERT_GT(hidden.w, 0) << c.screen << " has no hidden picture";
        auto hidden_area = [&hidden] { return platform::read_back_buffer(hidden.x, hidden.y, hidden.w, hidden.h); };
        const std::vector<unsigned> before = hidden_area();
        // A second pass without input must give the same pixels, or the change seen after the
        // click could come from something other than the click.
        fresh_pass();
        ASSERT_EQ(hidden_area(), before) << c.screen << ": the page is not drawn the same on every pass";

        press_and_act_at(page_x, page_y);
        EXPECT_EQ(text_pages.reveal_pictures, 1) << c.screen;
        EXPECT_EQ(app.screen, c.screen);
        fresh_pass();
        EXPECT_NE(hidden_area(), before) << c.screen << ": the revealed picture is not drawn";

        // The pictures are still revealed here, so the right click must leave the page from that
        // state.
        press_and_act_at(page_x, page_y, platform::mouse_right);
        EXPECT_EQ(app.screen, c.back);
    }
}

TEST_F(page_screens_test, a_click_on_the_corner_icon_opens_the_menu_and_reveals_nothing)
{
    app.screen = "how_to_play";
    run_pass();
    int x = 0, y = 0;
    // Stops the test if no icon pixel is found, as the press would then have no meaningful place
    // to land.
    ASSERT_TRUE(find_corner_icon_pixel(x, y));
    press_and_act_at(x, y);
    EXPECT_EQ(app.screen, "menu");
    EXPECT_EQ(text_pages.reveal_pictures, 0);
}

TEST_F(page_screens_test, another_book_page_starts_hidden_and_the_same_page_keeps_its_pictures_shown)
{
    app.screen = "how_to_play";
    run_pass();
    press_and_act_at(page_x, page_y);
    ASSERT_EQ(text_pages.reveal_pictures, 1);

    // Leaving through the menu shows that a change of screen alone does not hide the pictures
    // again.
    app.screen = "menu";
    run_pass();
    app.screen = "how_to_play";
    run_pass();
    EXPECT_EQ(text_pages.reveal_pictures, 1) << "coming back to the same page";

    app.screen = "how_to_win";
    run_pass();
    EXPECT_EQ(text_pages.reveal_pictures, 0) << "the how-to-win page";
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
    // Each page has two rows, one for the column at x 55 and one for the column at x 550, so words
    // missing from either column fail. Page 0 marks a page outside the introduction.
    const shown pages[] = {
        {"how_to_play", 0, 55, 60, 414, 592, 0, 0, 72},  {"how_to_play", 0, 550, 60, 414, 592, 0, 0, 72},
        {"how_to_win", 0, 55, 60, 414, 592, 0, 0, 72},   {"how_to_win", 0, 550, 60, 414, 592, 0, 0, 72},
        {"puzzle_notes", 0, 55, 60, 414, 592, 0, 0, 72}, {"puzzle_notes", 0, 550, 60, 414, 592, 0, 0, 72},
        {"intro", 1, 55, 50, 414, 602, 255, 255, 192},   {"intro", 1, 550, 50, 414, 583, 255, 255, 192},
        {"intro", 2, 55, 50, 414, 602, 255, 255, 192},   {"intro", 2, 550, 50, 414, 583, 255, 255, 192},
        {"intro", 3, 55, 50, 414, 602, 255, 255, 192},   {"intro", 3, 550, 50, 414, 583, 255, 255, 192},
        {"intro", 4, 55, 50, 414, 602, 255, 255, 192},   {"intro", 4, 550, 50, 414, 583, 255, 255, 192},
    };
    app.background_image = platform::load_image(app.data_dir + "images/title/bgd.png", 0);
    for (const shown& p : pages) {
        app.screen = p.screen;
        intro.intro_page = p.page;
        text_pages.reveal_pictures = 0;
        fresh_pass();
        const std::string name = std::string(p.screen) + (p.page ? std::to_string(p.page) : "");
        // With the default tolerance of 24, the dark colour (0, 0, 72) accepts red and green up to
        // 24 and blue from 48 to 96. More than 200 such pixels must lie in the column.
        EXPECT_GT(pixels_near(p.x, p.y, p.w, p.h, p.r, p.g, p.b), 200) << name << " at x " << p.x;
        keep_screenshot(name);
        // Taken once for each book page, on its second row. The flag this click sets is cleared
        // again at the top of the next round.
        if (p.page == 0 && p.x == 550) {
            press_and_act_at(page_x, page_y);
            fresh_pass();
            keep_screenshot(name + "_shown");
        }
    }
}

}  // namespace
