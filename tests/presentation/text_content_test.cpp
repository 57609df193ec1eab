#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/state.h"
#include "layout/books.h"
#include "layout/icons.h"
#include "layout/menu.h"
#include "layout/pages.h"
#include "platform/drawing/font.h"
#include "platform/pictures/image.h"
#include "presentation/page_screens.h"
#include "presentation/text_pages.h"
#include "support/game/game_fixture.h"
#include "support/places.h"

// Every page of the generated content, laid out by the game's own layout in the game's fonts, for
// every player and with its hidden pictures both hidden and shown, must stay inside its page.
namespace {

struct rect {
    int x1, y1, x2, y2;  // x2, y2 excluded
};

// The comparisons are strict, so edges that only touch do not overlap: an item ending at x 770
// does not cover a rectangle that starts at x 770.
bool overlaps(const page_item_type& item, const rect& r)
{
    return item.x < r.x2 && item.x + item.w > r.x1 && item.y < r.y2 && item.y + item.h > r.y1;
}

struct page_spec {
    std::string path;  // below the content folder
    bool book;         // Arial 20 in the book, else Tahoma 40
    // x and x2 are the left edges of the two columns, each of them width wide. Equal values mean a
    // page with one column, which faults() judges by different rules.
    int x, top, width, bottom, x2;
    std::string heading;           // below the content folder; empty for none
    std::vector<rect> keep_clear;  // what the page must not write over
};

class text_content : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        load_content();
        for (const icon_spot_type& icon : icon_spots)
            names.push_back(icon.name);
    }

    std::vector<page_spec> specs() const
    {
        const rect menu_icon_halo{326, 216, 326 + 130, 216 + 104};
        // Every pixel of the Wizard lies in his place (the generator holds him to it).
        const screen_area& w = menu_wizard_figure;
        const rect wizard{w.x1, w.y1, w.x2 + 1, w.y2 + 1};
        // The four arrows' rectangles, and everything right of and below their top left.
        int arrows_left = 1024, arrows_top = 768;
        for (int slot = 1; slot <= 4; ++slot) {
            arrows_left = std::min(arrows_left, arrow_area(slot).x1);
            arrows_top = std::min(arrows_top, arrow_area(slot).y1);
        }
        const rect scene_arrows{arrows_left, arrows_top, 1024, 768};
        // The words under the demo notices: the title's two words, and the books' captions.
        auto below = [](const char* picture, int x, int y) {
            const platform::Image img = platform::load_image(app.data_dir + picture);
            return rect{x, y, x + platform::image_width(img), y + platform::image_height(img)};
        };
        platform::set_font(app.font_tahoma72);
        const int caption_h = platform::text_height("PUZZLES");
        const rect book_caption{0, book_caption_y - caption_h / 2, 1024, book_caption_y + caption_h / 2};
        const rect first_cell_row{0, 0, 1024, book_first_cell_y + book_cell_height + 1};

        // The demo notices over the whole width below the page's top.
        auto demo = [](const std::string& path, std::vector<rect> keep_clear) {
            return page_spec{path, false, 0, demo_page_top, demo_page_width, demo_page_bottom, 0, "", keep_clear};
        };
        std::vector<page_spec> out = {
            demo("text/demo0.txt",
                 {below("images/title/lumivex.png", 228, 200), below("images/title/harrowen.png", 551, 340)}),
            demo("text/demo1.txt", {scene_arrows}),
            demo("text/demo2.txt", {book_caption, first_cell_row}),
            demo("text/demo3.txt", {book_caption, first_cell_row}),
        };
        for (int n = 1; n <= 4; ++n)
            out.push_back({"text/intro" + std::to_string(n) + ".txt",
                           false,
                           book_left_x,
                           50,
                           book_width,
                           book_bottom,
                           book_right_x,
                           "",
                           {menu_icon_halo, wizard, rect{550, intro_continue_y, 964, 768}}});
        for (const char* name : {"how_to_play/mancala", "how_to_win/mancala", "puzzle_notes/hexagon2"})
            out.push_back({std::string("text/") + name + ".txt",
                           true,
                           book_left_x,
                           book_top,
                           book_width,
                           book_bottom,
                           book_right_x,
                           std::string("images/book/") + name + ".png",
                           {}});
        return out;
    }

    // What is wrong with the page as laid out now; empty when nothing is.
    static std::string faults(const page_spec& spec, const page_layout_type& page)
    {
        // Collects one line per fault instead of stopping at the first, so a failing page shows
        // all that is wrong with it at once.
        std::ostringstream out;
        const page_item_type* previous = nullptr;
        for (const page_item_type& item : page.items) {
            const std::string what = item.picture ? "a picture" : "\"" + item.text + "\"";
            // Compares column_x rather than x, because a centred item starts somewhere inside its
            // column.
            if (item.column_x != spec.x && item.column_x != spec.x2)
                out << what << " lies in no column\n";
            // Ending exactly on the bottom is allowed: y 620 with height 32 ends at 652 and fits a
            // page whose bottom is 652.
            if (item.y < spec.top || item.y + item.h > spec.bottom)
                out << what << " runs from y " << item.y << " to " << item.y + item.h << ", outside the page\n";
            // A column that filled up starts again at its top over what is already there. Only a
            // one-column page that goes back to its top on purpose writes on the picture before.
            const bool on_panel = previous && previous->picture && spec.x == spec.x2 && item.x >= previous->x &&
                                  item.x + item.w <= previous->x + previous->w && item.y >= previous->y &&
                                  item.y + item.h <= previous->y + previous->h;
            // Only the item just before is compared, and rows that touch are fine.
            if (previous && previous->column_x == item.column_x && item.y < previous->y + previous->h && !on_panel)
                out << what << " is drawn over what comes before it\n";
            // Items come in layout order, so a step from the second column back to the first means
            // that the second one filled up.
            if (previous && spec.x != spec.x2 && previous->column_x == spec.x2 && item.column_x == spec.x)
                out << what << " goes back to the first column\n";
            // A word wider than its column cannot be broken and may stick out. Pictures and texts
            // with a space in them get no such allowance.
            const bool single_word = !item.picture && item.text.find(' ') == std::string::npos;
            if ((item.x < item.column_x || item.x + item.w > item.column_x + spec.width) && !single_word)
                out << what << " is wider than its column\n";
            for (const rect& r : spec.keep_clear)
                if (overlaps(item, r))
                    out << what << " covers (" << r.x1 << ", " << r.y1 << ")-(" << r.x2 << ", " << r.y2 << ")\n";
            previous = &item;
        }
        return out.str();
    }

    std::vector<std::string> names;
};

// Uses EXPECT rather than ASSERT because a fatal assertion needs a function returning void. A line
// with a wrong ending is reported and still returned.
std::vector<std::string> file_lines(const std::string& path)
{
    std::vector<std::string> lines;
    std::istringstream in(read_file(path));
    for (std::string line; std::getline(in, line);) {
        // getline cuts at the LF and leaves the CR. A blank line therefore arrives as a lone CR,
        // and an empty string here means a bare LF.
        EXPECT_TRUE(!line.empty() && line.back() == '\r') << path << ": a line not ended by CR LF";
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST_F(text_content, every_page_fits_its_columns_for_every_player_with_pictures_hidden_and_shown)
{
    for (const page_spec& spec : specs()) {
        const std::string path = app.data_dir + spec.path;
        const std::vector<std::string> lines = file_lines(path);
        ASSERT_FALSE(lines.empty()) << spec.path;
        // read_page stores no more than page_store_lines, so a longer page would lose its end.
        EXPECT_LE(lines.size(), static_cast<size_t>(page_store_lines)) << spec.path;
        EXPECT_EQ(read_page(path), static_cast<int>(lines.size())) << spec.path;
        const platform::Image heading = spec.heading.empty() ? nullptr
                                                             : platform::load_image(app.data_dir + spec.heading, 0);
        if (!spec.heading.empty()) {
            ASSERT_TRUE(heading) << spec.heading;
        }
        for (const std::string& name : names) {
            // The name replaces each @ in the text and changes where lines break, while the icon's
            // height moves what follows it. That is why each page is laid out anew for each name.
            app.player_icon.name = name;
            app.player_icon.img = platform::load_image(app.data_dir + "images/icons/small/" + name + ".png");
            ASSERT_TRUE(app.player_icon.img) << name;
            for (int reveal : {0, 1}) {
                text_pages.reveal_pictures = reveal;
                // lay_out_page is given no font, so the page's own font is made current first.
                platform::set_font(spec.book ? app.font_arial20 : app.font_tahoma40);
                // The last argument is 1 for centred lines, as on the demo and intro pages, and 0
                // for the book's left-aligned ones.
                const page_layout_type page = lay_out_page(path, spec.x, spec.top, spec.width, spec.bottom, spec.x2,
                                                           heading, spec.book ? 0 : 1);
                EXPECT_EQ(faults(spec, page), "") << spec.path << " for " << name << ", pictures shown " << reveal;
                // A layout without items would have no faults either, so at least one text is
                // required.
                EXPECT_GT(std::count_if(page.items.begin(), page.items.end(),
                                        [](const page_item_type& i) { return !i.text.empty(); }),
                          0)
                    << spec.path;
            }
        }
    }
}

}  // namespace
