// What the two books show over their grid: the Game Book's mancala picture whole in its cell, and
// the notices of demo pages 2 and 3 written on their panel, off the grid's lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "core/main_loop.h"
#include "core/state.h"
#include "core/world_records.h"
#include "platform/drawing/font.h"
#include "presentation/text_pages.h"
#include "screens/game_book.h"
#include "screens/game_book_view.h"

namespace {

// The game picture's place in its cell.
constexpr int picture_dx = 23, picture_dy = 21, picture_w = 208, picture_h = 145;
// The board's outline seen from above: 990 by 412.
constexpr double board_aspect = 990.0 / 412.0;

int channel(unsigned p, int shift) { return static_cast<int>((p >> shift) & 255); }

// The stone table round the mancala board: a neutral grey.
bool table_grey(unsigned p)
{
    const int r = channel(p, 16), g = channel(p, 8), b = channel(p, 0);
    const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
    return hi - lo <= 16 && hi >= 70 && hi <= 200;
}

// The board's wood: a warm brown, clearly redder than green and green than blue.
bool wood(unsigned p)
{
    const int r = channel(p, 16), g = channel(p, 8), b = channel(p, 0);
    return r >= 100 && r - g >= 30 && g - b >= 15;
}

class book_pictures : public book_view {
protected:
    // The book opened (which loads the content tables), then the progress it shows.
    void open_with_progress(const std::string& book, int game_state, int puzzle_solved)
    {
        open_book(book);
        world.games[1].state = game_state;
        world.games[1].wins = game_state == 3 ? 4 : 0;
        world.puzzles[1].found = 1;
        world.puzzles[1].solved = puzzle_solved;
        run_pass();
    }
};

TEST_F(book_pictures, the_game_books_mancala_picture_shows_the_whole_board_and_no_table)
{
    open_with_progress("game_book", 1, 1);
    const book_cell_type cell = book_cell(1);
    const int x0 = cell.x + picture_dx, y0 = cell.y + picture_dy;
    const std::vector<unsigned> cell_pixels = platform::read_back_buffer(cell.x, cell.y, book_cell_width + 1,
                                                                         book_cell_height + 1);
    // The table showed in the picture's corners, round the board's rounded ends; elsewhere a
    // grey pixel is only the smoothed edge of a ball.
    constexpr int corner = 14;
    int grey_corners = 0, grey = 0, left = 10000, top = 10000, right = -1, bottom = -1;
    for (int dy = 1; dy < book_cell_height; ++dy)
        for (int dx = 1; dx < book_cell_width; ++dx) {
            const unsigned p = cell_pixels[static_cast<size_t>(dy * (book_cell_width + 1) + dx)];
            const int px = cell.x + dx - x0, py = cell.y + dy - y0;
            const bool in_picture = px >= 0 && py >= 0 && px < picture_w && py < picture_h;
            const bool in_corner = in_picture && (px < corner || px >= picture_w - corner) &&
                                   (py < corner || py >= picture_h - corner);
            grey += in_picture && table_grey(p) ? 1 : 0;
            grey_corners += in_corner && table_grey(p) ? 1 : 0;
            if (wood(p)) {
                left = std::min(left, cell.x + dx);
                right = std::max(right, cell.x + dx);
                top = std::min(top, cell.y + dy);
                bottom = std::max(bottom, cell.y + dy);
            }
        }
    EXPECT_EQ(grey_corners, 0) << "the table's grey shows in the picture's corners";
    EXPECT_LE(grey, picture_w * picture_h / 200) << "the table's grey shows in the picture";
    ASSERT_GE(right, 0) << "no board in the cell";
    // Whole: clear of the picture's edges all round, and as wide for its height as the board.
    EXPECT_GT(left, x0);
    EXPECT_GT(top, y0);
    EXPECT_LT(right, x0 + picture_w - 1);
    EXPECT_LT(bottom, y0 + picture_h - 1);
    const double aspect = static_cast<double>(right - left + 1) / (bottom - top + 1);
    EXPECT_NEAR(aspect, board_aspect, 0.12) << "the board is cut or squeezed";
}

struct notice_case {
    const char* book;
    int demo_page;
    int game_state, puzzle_solved;
};

std::ostream& operator<<(std::ostream& out, const notice_case& c) { return out << c.book; }

class book_notice : public book_pictures, public ::testing::WithParamInterface<notice_case> {};

// The rows where the cells' outlines run: each cell's top and bottom edge.
std::vector<int> grid_rows()
{
    std::vector<int> rows;
    for (int n = 1; n <= book_cells; n += 4)
        for (int y : {book_cell(n).y, book_cell(n).y + book_cell_height})
            rows.push_back(y);
    return rows;
}

bool notice_ink(unsigned p)
{
    // The notices are written in (255, 255, 192); their smoothed edges keep its yellow tinge.
    const int r = channel(p, 16), g = channel(p, 8), b = channel(p, 0);
    return r >= 190 && g >= 190 && r - b >= 30;
}

TEST_P(book_notice, keeps_every_line_off_the_grid_and_on_its_panel)
{
    const notice_case& c = GetParam();
    open_with_progress(c.book, c.game_state, c.puzzle_solved);
    const std::vector<int> grid = grid_rows();

    // As the page lays the lines out.
    platform::set_font(app.font_tahoma40);
    const page_layout_type page = lay_out_page(app.data_dir + "text/demo" + std::to_string(c.demo_page) + ".txt", 0,
                                               190, 1024, 768, 0, nullptr, 1);
    const page_item_type* panel = nullptr;
    int lines = 0;
    for (const page_item_type& item : page.items) {
        if (item.picture) {
            panel = &item;
            continue;
        }
        ++lines;
        for (int row : grid)
            EXPECT_FALSE(row >= item.y && row < item.y + item.h)
                << "\"" << item.text << "\" lies on the grid line at y " << row;
        ASSERT_NE(panel, nullptr) << "\"" << item.text << "\" comes before its panel";
        EXPECT_TRUE(item.x > panel->x && item.x + item.w < panel->x + panel->w && item.y > panel->y &&
                    item.y + item.h < panel->y + panel->h)
            << "\"" << item.text << "\" is not on the panel";
    }
    EXPECT_GE(lines, 4);

    // As the frame shows them: the rows of the panel holding the notice's letters, grouped into
    // lines (the book's caption, in the same colour, lies below the panel).
    ASSERT_NE(panel, nullptr);
    const std::vector<unsigned> frame = platform::read_back_buffer(panel->x, panel->y, panel->w, panel->h);
    std::vector<std::pair<int, int>> runs;
    for (int dy = 0; dy < panel->h; ++dy) {
        int ink = 0;
        for (int dx = 0; dx < panel->w; ++dx)
            ink += notice_ink(frame[static_cast<size_t>(dy * panel->w + dx)]) ? 1 : 0;
        const int y = panel->y + dy;
        if (ink < 3)
            continue;
        if (!runs.empty() && runs.back().second == y - 1)
            runs.back().second = y;
        else
            runs.push_back({y, y});
    }
    EXPECT_GE(static_cast<int>(runs.size()), 4) << "the notice's lines are not on the frame";
    for (const auto& [y1, y2] : runs)
        for (int row : grid)
            EXPECT_FALSE(row >= y1 - 1 && row <= y2 + 1)
                << "letters at y " << y1 << "–" << y2 << " touch the grid line at y " << row;
}

INSTANTIATE_TEST_SUITE_P(both_books, book_notice,
                         ::testing::Values(notice_case{"game_book", 2, 3, 1}, notice_case{"puzzle_book", 3, 1, 1}),
                         [](const ::testing::TestParamInfo<notice_case>& p) { return std::string(p.param.book); });

}  // namespace
