/*
 * Checks where the page layout puts text and pictures, how it breaks lines, and how pages are read
 * and kept. A test writes a small page file, lays it out and compares the items with positions
 * counted in m, the height of a text line, so no font size has to be written down. Measuring goes
 * by the current font, which the set-up chooses before anything is laid out. The layout also works
 * with shared state: text_pages holds the lines last read, their path and whether hidden pictures
 * show, and app holds the player's icon and name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.h"
#include "platform/drawing/font.h"
#include "platform/pictures/image.h"
#include "platform/system/system.h"
#include "presentation/text_pages.h"
#include "presentation/text_test_support.h"

namespace {

// The book's geometry, the layout the game uses most.
constexpr int left_x = 55, top = 60, width = 414, bottom = 652, right_x = 550;

// Pages and pictures of the test's own in its folder, laid out in the book's 20 px Arial.
class text_layout : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        // The font comes from the real content folder, but after this the data folder is the
        // test's own, so picture names in a page lead to the files written here.
        app.font_arial20 = platform::load_font(content_dir() + "fonts/Arial.ttf", 20);
        ASSERT_TRUE(app.font_arial20);
        platform::set_font(app.font_arial20);
        app.data_dir = save_dir;
        m = platform::text_height("M");
    }
    // A page is kept by its path, so a test that lays out several different pages must give each
    // its own name; under the same name the old lines would be used again.
    std::string page_file(const std::vector<std::string>& lines, const std::string& name = "page.txt")
    {
        write_page_file(save_path(name), lines);
        return save_path(name);
    }
    // The last argument 0 sets the lines at the left of the column; tests of centring pass 1 to
    // lay_out_page themselves.
    page_layout_type lay_out(const std::string& path, int page_bottom = bottom, platform::Image heading = nullptr)
    {
        return lay_out_page(path, left_x, top, width, page_bottom, right_x, heading, 0);
    }
    // The handle returned lets a test check that an item shows this very picture.
    platform::Image picture(const std::string& name, int w, int h)
    {
        write_bmp(save_path(name), w, h, 200, 40, 40);
        return platform::load_image(save_path(name));
    }
    int m = 0;
};

struct placed {
    std::string text;
    int x, y;
};

// Pictures are left out, so an index here counts text lines, not items of the page; tests that
// care for a picture look at page.items.
std::vector<placed> texts_of(const page_layout_type& page)
{
    std::vector<placed> out;
    for (const page_item_type& item : page.items)
        if (!item.picture)
            out.push_back({item.text, item.x, item.y});
    return out;
}

void expect_texts(const page_layout_type& page, const std::vector<placed>& expected)
{
    const std::vector<placed> got = texts_of(page);
    // A wrong count ends this helper before the loop can run past the shorter list, but the
    // calling test goes on.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, expected[i].text) << "line " << i;
        EXPECT_EQ(got[i].x, expected[i].x) << expected[i].text;
        EXPECT_EQ(got[i].y, expected[i].y) << expected[i].text;
    }
}

TEST_F(text_layout, a_column_break_after_line_three_starts_line_four_at_the_top_of_the_second_column)
{
    // The break line itself is not drawn and takes no space. After it, counting starts again at
    // top in the second column.
    expect_texts(lay_out(page_file({"one", "two", "three", "%%", "four", "five"})), {{"one", left_x, top},
                                                                                     {"two", left_x, top + m},
                                                                                     {"three", left_x, top + 2 * m},
                                                                                     {"four", right_x, top},
                                                                                     {"five", right_x, top + m}});
}

TEST_F(text_layout, empty_lines_are_half_lines_and_a_heading_picture_leaves_a_line_below_it)
{
    const platform::Image heading = picture("heading.bmp", 300, 90);
    const page_layout_type page = lay_out(page_file({"", "after", "", "", "end"}), bottom, heading);
    ASSERT_FALSE(page.items.empty());
    EXPECT_EQ(page.items[0].picture, heading);
    // A picture is centred in the column even when the text is not: (414 - 300) / 2 = 57, so it
    // starts at 55 + 57 = 112.
    EXPECT_EQ(page.items[0].x, left_x + (width - 300) / 2);
    EXPECT_EQ(page.items[0].y, top);
    // The first line starts a full text line below the heading, and the empty line at the head of
    // the page adds its half on top. Each half is cut to whole pixels by itself, so two empty
    // lines may come to less than m: with m at 23, "after" lies at 60 + 90 + 23 + 11 = 184 and
    // "end" at 184 + 23 + 22 = 229.
    const int first = top + 90 + m;
    expect_texts(page, {{"after", left_x, first + m / 2}, {"end", left_x, first + m / 2 + m + 2 * (m / 2)}});
}

TEST_F(text_layout, three_percent_signs_show_the_player_icon_while_two_and_a_letter_name_a_picture)
{
    app.player_icon.img = picture("icon.bmp", 30, 20);
    // The first percent sign marks the line as a picture and the rest is its name, so "%%x.bmp"
    // asks for a file called "%x.bmp". Just two signs alone would be a column break.
    const platform::Image named = picture("%x.bmp", 40, 10);
    const page_layout_type page = lay_out(page_file({"%%%", "%%x.bmp", "after"}));
    ASSERT_EQ(page.items.size(), 3u);
    EXPECT_EQ(page.items[0].picture, app.player_icon.img);
    EXPECT_EQ(page.items[0].x, left_x + (width - 30) / 2);
    EXPECT_EQ(page.items[0].y, top);
    ASSERT_TRUE(page.items[1].picture);
    EXPECT_EQ(page.items[1].w, 40);
    EXPECT_EQ(page.items[1].y, top + 20);
    EXPECT_EQ(text_pages.inline_picture_name, "%x.bmp");
    // Pictures within the page follow one another without a gap, unlike a heading: 20 px of icon
    // and 10 px of picture put the text at top + 30.
    expect_texts(page, {{"after", left_x, top + 30}});
}

TEST_F(text_layout, a_picture_named_outside_the_content_folder_is_not_shown)
{
    // The same picture, reached by names that climb out of the content folder and back in.
    const std::string inside = save_dir.substr(0, save_dir.size() - 1);
    // The last character of save_dir, its slash, has been cut off, so what follows the last slash
    // left is the folder's own name. With "/a/run/" the name "../run/p.bmp" leads back to the same
    // picture.
    const std::string folder_name = inside.substr(inside.rfind('/') + 1);
    picture("p.bmp", 40, 10);
    // Lines with a hash sign show their picture only when revealed, so without this they would
    // stay out whatever their name.
    text_pages.reveal_pictures = 1;
    int pages = 0;
    for (const std::string& name :
         {"../" + folder_name + "/p.bmp", save_dir + "p.bmp", std::string("./../") + folder_name + "/p.bmp"})
        expect_texts(lay_out(page_file({"%" + name, "#" + name, "after"}, std::to_string(++pages) + ".txt")),
                     {{"after", left_x, top}});
    // The same file under its plain name does appear, which shows that the lines before were
    // refused for their names and not for a bad picture.
    const page_layout_type page = lay_out(page_file({"%p.bmp", "after"}, "inside.txt"));
    ASSERT_FALSE(page.items.empty());
    EXPECT_TRUE(page.items[0].picture);
}

TEST_F(text_layout, an_icon_line_before_an_icon_is_chosen_and_a_missing_picture_take_no_space)
{
    // With pictures revealed, the hash line really has to look for its file, and finding none must
    // leave no gap.
    text_pages.reveal_pictures = 1;
    expect_texts(lay_out(page_file({"%%%", "%nowhere.png", "#nowhere.png", "after"})), {{"after", left_x, top}});
}

TEST_F(text_layout, a_hidden_picture_takes_no_space_until_revealed_and_then_pushes_the_text_down)
{
    const std::string path = page_file({"#hidden.bmp", "below"});
    // The file exists before the first layout, so the picture is absent there because it is
    // hidden, not because it is missing.
    picture("hidden.bmp", 100, 44);
    expect_texts(lay_out(path), {{"below", left_x, top}});
    text_pages.reveal_pictures = 1;
    // The path is the same as before: the kept lines are laid out anew, and the flag is looked at
    // on every layout.
    const page_layout_type revealed = lay_out(path);
    ASSERT_EQ(revealed.items.size(), 2u);
    EXPECT_EQ(revealed.items[0].h, 44);
    expect_texts(revealed, {{"below", left_x, top + 44}});
}

TEST_F(text_layout, the_player_name_replaces_every_at_sign_of_a_text_line)
{
    app.player_icon.name = "Kwiggle";
    expect_texts(lay_out(page_file({"Hello @, @!"})), {{"Hello Kwiggle, Kwiggle!", left_x, top}});
}

TEST_F(text_layout, centred_lines_sit_in_the_middle_of_their_column)
{
    const page_layout_type page = lay_out_page(page_file({"centred words"}), left_x, top, width, bottom, right_x,
                                               nullptr, 1);
    // What is left of the column is halved in whole pixels, so an odd remainder leaves its extra
    // pixel on the right.
    expect_texts(page, {{"centred words", left_x + (width - platform::text_width("centred words")) / 2, top}});
}

TEST_F(text_layout, a_paragraph_that_starts_above_the_bottom_runs_below_it_in_the_same_column)
{
    const std::string paragraph = "This paragraph is long enough to need several lines in a column of the book, "
                                  "so it wraps far below the bottom that was set for the test.";
    // The bottom is one line below the top, just where the paragraph starts. It still begins there
    // and its wrapped lines run on in the same column; the change of column comes before the next
    // line of the file.
    const page_layout_type page = lay_out(page_file({"first", paragraph, "next"}), top + m);
    const std::vector<placed> got = texts_of(page);
    ASSERT_GE(got.size(), 5u);
    // The first and last items are left out; those between are the pieces of the paragraph, one
    // line apart.
    for (size_t i = 1; i + 1 < got.size(); ++i) {
        EXPECT_EQ(got[i].x, left_x) << got[i].text;
        EXPECT_EQ(got[i].y, top + static_cast<int>(i) * m) << got[i].text;
    }
    EXPECT_GT(got[got.size() - 2].y, top + m);
    EXPECT_EQ(got.back().text, "next");
    EXPECT_EQ(got.back().x, right_x);
    EXPECT_EQ(got.back().y, top);
}

// Widths are measured in the real font, so every case names its width by measured text.
struct break_case {
    const char* name;
    std::string line;
    std::string width_of;  // the column is this text's width...
    int adjust;            // ...plus this
    std::vector<std::string> expected;
};

TEST_F(text_layout, lines_break_greedily_at_spaces_measuring_untrimmed_prefixes)
{
    // The expected pieces show the rules: a word is never split, even if it is wider than the
    // column, and blanks at a break disappear, while leading ones stay on the first piece of a
    // line that has to be broken.
    const std::vector<break_case> cases = {
        {"fits exactly without its two appended spaces",
         "The Wizard thinks",
         "The Wizard thinks",
         0,
         {"The Wizard thinks"}},
        {"one pixel narrower breaks before the last word",
         "The Wizard thinks",
         "The Wizard thinks",
         -1,
         {"The Wizard", "thinks"}},
        {"as many words as fit go on each line",
         "one two three four five",
         "one two three",
         0,
         {"one two three", "four five"}},
        {"a word wider than the column is taken whole",
         "Incomprehensibilities are long",
         "Incomprehensibilities",
         -20,
         {"Incomprehensibilities", "are long"}},
        {"an overlong word inside a line starts a line of its own",
         "a Incomprehensibilities b",
         "Incomprehensibilities",
         -20,
         {"a", "Incomprehensibilities", "b"}},
        {"leading spaces stay on the first piece and count in its width",
         "   indented words",
         "   indented",
         0,
         {"   indented", "words"}},
        {"surrounding blanks are dropped when the line fits", "  spaced  ", "spaced", 0, {"spaced"}},
    };
    for (const break_case& c : cases) {
        // The width is measured in the current font, so an adjustment of 0 means that the named
        // text just fits and -1 that it just does not.
        const int w = platform::text_width(c.width_of) + c.adjust;
        EXPECT_EQ(break_text_line(c.line, w), c.expected) << c.name;
    }
    // The first case means something only if the appended spaces would not have fitted.
    EXPECT_GT(platform::text_width("The Wizard thinks  "), platform::text_width("The Wizard thinks"));
}

TEST_F(text_layout, an_overlong_word_overflows_its_centred_line_to_the_left)
{
    const int w = platform::text_width("Incomprehensibilities");
    const page_layout_type page = lay_out_page(page_file({"Incomprehensibilities x"}), left_x, top, w - 20, bottom,
                                               right_x, nullptr, 1);
    ASSERT_EQ(page.items.size(), 2u);
    // The column is 20 px narrower than the word, so the space left is -20 and its half moves the
    // word 10 px left of the column, from 55 to 45. It sticks out equally on both sides.
    EXPECT_EQ(page.items[0].x, left_x + (w - 20 - w) / 2);
    EXPECT_LT(page.items[0].x, left_x);
    EXPECT_EQ(page.items[1].text, "x");
    EXPECT_EQ(page.items[1].y, top + m);
}

TEST_F(text_layout, a_text_block_gives_half_lines_for_empty_elements_and_centres_its_lines)
{
    // Empty elements only move the position down and give no line of their own, so a block of
    // nothing else comes back empty.
    EXPECT_TRUE(lay_out_text_block({"", "", "", "", ""}, 55, 352, 502).empty());
    const std::vector<line_type> lines = lay_out_text_block({"Title", "", "Body"}, 55, 352, 502);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].l, "Title");
    EXPECT_EQ(lines[0].x, 55 + (502 - platform::text_width("Title")) / 2);
    EXPECT_EQ(lines[0].y, 352);
    // One full line for the title and half a line for the empty element: with m at 23 that is 352
    // + 23 + 11 = 386.
    EXPECT_EQ(lines[1].y, 352 + m + m / 2);
}

TEST_F(text_layout, a_message_box_centres_each_line_on_its_centre_and_measures_its_text)
{
    std::vector<line_type> lines;
    const int h = lay_out_message_box({"A short line", "", "Another one"}, 500, 300, lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].x, 500 - platform::text_width("A short line") / 2);
    // Heights count from 0, not from a place on the screen, so the caller has to add the box's
    // position. The returned height reaches to the end of the last line: with m at 23 it is 23 +
    // 11 + 23 = 57.
    EXPECT_EQ(lines[0].y, 0);
    EXPECT_EQ(lines[1].y, m + m / 2);
    EXPECT_EQ(h, 2 * m + m / 2);
}

TEST_F(text_layout, text_beyond_the_fixed_stores_is_cut)
{
    std::vector<std::string> many;
    for (int i = 1; i <= 45; ++i)
        many.push_back("line " + std::to_string(i));
    const std::string path = page_file(many);
    EXPECT_EQ(read_page(path), page_store_lines);
    // Lines are stored from index 1 on, so the index is the number of the line in the file.
    EXPECT_EQ(text_pages.page_lines[39], "line 39");
    // The bottom is set so far down that the lines stay in one column and the cut comes from the
    // store alone.
    const std::vector<placed> got = texts_of(lay_out(path, 10000));
    ASSERT_EQ(got.size(), 39u);
    EXPECT_EQ(got.back().text, "line 39");

    const std::vector<std::string> twelve(many.begin(), many.begin() + 12);
    // A text block keeps ten elements and a message box twenty; the rest is dropped without an
    // error.
    const std::vector<line_type> block = lay_out_text_block(twelve, 0, 0, 500);
    ASSERT_EQ(block.size(), 10u);
    EXPECT_EQ(block.back().l, "line 10");

    const std::vector<std::string> twenty_five(many.begin(), many.begin() + 25);
    std::vector<line_type> box;
    // Lines that were cut do not count towards the height.
    EXPECT_EQ(lay_out_message_box(twenty_five, 500, 300, box), 20 * m);
    ASSERT_EQ(box.size(), 20u);
    EXPECT_EQ(box.back().l, "line 20");
}

TEST_F(text_layout, a_page_is_read_once_per_path)
{
    const std::string first = page_file({"old words"}, "a.txt");
    EXPECT_EQ(read_page(first), 1);
    // The file now has two lines, but the path is the one already held, so both the count and the
    // text stay those of the first reading.
    write_page_file(first, {"new words", "and more"});
    EXPECT_EQ(read_page(first), 1);
    EXPECT_EQ(text_pages.page_lines[1], "old words");
    // Another path does cause a reading, and page_path then names the page whose lines are held.
    const std::string second = page_file({"other"}, "b.txt");
    EXPECT_EQ(read_page(second), 1);
    EXPECT_EQ(text_pages.page_lines[1], "other");
    EXPECT_EQ(text_pages.page_lines[2], "");
    EXPECT_EQ(text_pages.page_path, second);
}

TEST_F(text_layout, a_page_that_cannot_be_read_ends_the_program_naming_its_path)
{
    const std::string path = save_path("text/missing.txt");
    // Capturing has to start before the call, as the message is written before the exit is thrown.
    // The exit arrives as an exception, so the test can go on and look at it.
    testing::internal::CaptureStderr();
    try {
        read_page(path);
        ADD_FAILURE() << "read_page returned";
    } catch (const platform::program_exit& e) {
        EXPECT_NE(e.status, 0);
    }
    // Fetching the text also ends the capturing. The message must carry the full path, not just
    // the file's name.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Can't read " + path), std::string::npos);
}

}  // namespace
