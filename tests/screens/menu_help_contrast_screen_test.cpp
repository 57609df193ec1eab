// The menu's help texts read well: every line of white help text keeps a contrast of at least
// 4.5 : 1 against the brightest backdrop pixel behind it, in every progress state that shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "core/main_loop.h"
#include "core/state.h"
#include "core/world_records.h"
#include "platform/display/display.h"
#include "platform/pictures/image.h"
#include "support/places.h"
#include "world/player_view.h"

namespace {

constexpr double least_contrast = 4.5;
constexpr int help_x1 = 40, help_x2 = 580, help_y1 = 340, help_y2 = 620;  // round the help column
constexpr int off_x = 300, off_y = 100;                                   // on the backdrop, no help

struct help_case {
    const char* what;
    int found, solved, state;
    int x, y;       // where the pointer rests to show the help
    int sentences;  // the help's sentences, its heading included
};

std::ostream& operator<<(std::ostream& out, const help_case& c) { return out << c.what; }

double luminance(unsigned p)
{
    auto lin = [](unsigned v) {
        const double c = static_cast<double>(v & 255) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(p >> 16) + 0.7152 * lin(p >> 8) + 0.0722 * lin(p);
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

struct text_line {
    int x1, y1, x2, y2;  // bounds of the pixels the help changed
};

class help_contrast : public game_test, public ::testing::WithParamInterface<help_case> {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        load_content();
        app.background_image = platform::load_image(app.data_dir + "images/title/bgd.png", 0);
        give_player_icon("Quarm");
        app.screen = "menu";
        app.menu_return = "scene";
    }

    static std::vector<unsigned> frame_with_pointer_at(int x, int y)
    {
        point_at(x, y);
        run_pass();
        return platform::read_back_buffer(help_x1, help_y1, help_x2 - help_x1, help_y2 - help_y1);
    }

    // The help's lines: runs of rows where the two frames differ, with their extents.
    static std::vector<text_line> lines_between(const std::vector<unsigned>& with, const std::vector<unsigned>& without)
    {
        const int w = help_x2 - help_x1, h = help_y2 - help_y1;
        std::vector<text_line> lines;
        bool in_line = false;
        for (int y = 0; y < h; ++y) {
            int x1 = w, x2 = -1;
            for (int x = 0; x < w; ++x)
                if (with[static_cast<size_t>(y * w + x)] != without[static_cast<size_t>(y * w + x)]) {
                    x1 = std::min(x1, x);
                    x2 = std::max(x2, x);
                }
            if (x2 < 0) {
                in_line = false;
                continue;
            }
            if (!in_line)
                lines.push_back({x1, y, x2, y});
            text_line& l = lines.back();
            l.x1 = std::min(l.x1, x1);
            l.x2 = std::max(l.x2, x2);
            l.y2 = y;
            in_line = true;
        }
        return lines;
    }
};

TEST_P(help_contrast, every_line_stands_out_from_the_backdrop_behind_it)
{
    const help_case& c = GetParam();
    world.puzzles[1].found = c.found;
    world.puzzles[1].solved = c.solved;
    world.games[1].state = c.state;
    world.games[1].wins = c.state == 3 ? 4 : 0;
    const std::vector<unsigned> backdrop = frame_with_pointer_at(off_x, off_y);
    const std::vector<unsigned> shown = frame_with_pointer_at(c.x, c.y);
    const std::vector<text_line> lines = lines_between(shown, backdrop);
    ASSERT_GE(static_cast<int>(lines.size()), c.sentences) << c.what << ": the help is not drawn";

    const int w = help_x2 - help_x1;
    double lowest = 1e9;
    for (const text_line& l : lines) {
        // The backdrop behind the line's box, a pixel round it, and the text's own brightest pixel.
        double behind = 0, text = 0;
        for (int y = std::max(l.y1 - 1, 0); y <= l.y2 + 1 && y < help_y2 - help_y1; ++y)
            for (int x = std::max(l.x1 - 1, 0); x <= l.x2 + 1 && x < w; ++x) {
                behind = std::max(behind, luminance(backdrop[static_cast<size_t>(y * w + x)]));
                text = std::max(text, luminance(shown[static_cast<size_t>(y * w + x)]));
            }
        EXPECT_GT(text, 0.99) << c.what << ": the help at y " << help_y1 + l.y1 << " is not white";
        const double ratio = contrast(1.0, behind);
        lowest = std::min(lowest, ratio);
        EXPECT_GE(ratio, least_contrast) << c.what << ": the line at y " << help_y1 + l.y1 << " to " << help_y1 + l.y2;
    }
    std::printf("%s: %zu lines, lowest contrast %.2f : 1\n", c.what, lines.size(), lowest);
}

// The Puzzle Book's help shows over its entry, the Game Book's over its own; the Game Book's grows
// with progress.
constexpr point puzzle_book_entry = menu_entry_point(menu_puzzle_book),
                game_book_entry = menu_entry_point(menu_game_book);
INSTANTIATE_TEST_SUITE_P(
    progress, help_contrast,
    ::testing::Values(help_case{"puzzle_book_help", 1, 0, 0, puzzle_book_entry.x, puzzle_book_entry.y, 3},
                      help_case{"game_book_help_with_a_clue", 1, 1, 0, game_book_entry.x, game_book_entry.y, 3},
                      help_case{"game_book_help_with_the_game_found", 1, 1, 1, game_book_entry.x, game_book_entry.y, 5},
                      help_case{"game_book_help_with_the_game_mastered", 1, 1, 3, game_book_entry.x, game_book_entry.y,
                                6}),
    [](const ::testing::TestParamInfo<help_case>& p) { return std::string(p.param.what); });

}  // namespace
