// The mini-game and book pictures fit the places the game draws them, read as the game reads them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "layout/jigsaw.h"
#include "layout/mancala.h"
#include "test_names.h"

namespace {

// A picture as ARGB pixels, loaded through SDL_image like the game loads it.
struct picture_type {
    int w = 0, h = 0;
    int bits = 0;  // bits per pixel of the file as loaded
    bool has_alpha = false;
    std::vector<uint32_t> px;

    // Pixels lie row by row without padding, so in a picture 10 wide (3, 2) is element 23. Nothing
    // checks the range here; callers keep x and y inside the picture.
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    int alpha(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }
    // Alpha is masked off, so a fully transparent black pixel counts as pure black too.
    bool pure_black(int x, int y) const { return (at(x, y) & 0xFFFFFFu) == 0; }
};

std::string game_path(const std::string& rel) { return std::string(LHDEMO_GAME_DIR) + "/" + rel; }

// Returns false if the file can't be read or converted; out may then be partly filled and must not
// be used.
bool load_picture(const std::string& rel, picture_type& out)
{
    SDL_Surface* raw = IMG_Load(game_path(rel).c_str());
    if (!raw)
        return false;
    // Depth and alpha are read before the conversion, because afterwards every picture has 32 bits
    // and an alpha channel whatever its file held.
    out.bits = raw->format->BitsPerPixel;
    out.has_alpha = SDL_ISPIXELFORMAT_ALPHA(raw->format->format) != 0;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s)
        return false;
    out.w = s->w;
    out.h = s->h;
    out.px.resize(static_cast<size_t>(s->w) * s->h);
    // Surface rows may be padded, so each one is found through pitch, which counts bytes, and
    // copied on its own into the tightly packed vector.
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        std::copy(row, row + s->w, out.px.begin() + static_cast<std::ptrdiff_t>(y) * s->w);
    }
    SDL_FreeSurface(s);
    return true;
}

// How the pixels are judged: opaque allows no alpha below 255, masked needs an alpha channel,
// something see-through and no visible pure black, and palette needs 24 bits per pixel in the
// file.
enum class kind { opaque, masked, palette };

// The bounds are inclusive, so an equal minimum and maximum demand one exact size.
struct expected_picture {
    const char* file;
    int min_w, max_w, min_h, max_h;
    kind how;
};

// Sizes the game relies on: exact where it draws into a fixed cell or the screen, a range where
// the picture is only centred on a point.
const expected_picture pictures[] = {
    {"images/mancala/bgd.png", 1024, 1024, 768, 768, kind::opaque},
    {"images/mancala/top.png", 990, 1014, 480, 732, kind::masked},
    {"images/mancala/ball.png", 24, 36, 24, 36, kind::masked},
    {"images/mancala/shadow.png", 24, 36, 24, 36, kind::masked},
    {"images/mancala/dish.png", 110, 118, 176, 190, kind::masked},
    {"images/mancala/dish2.png", 120, 136, 236, 260, kind::masked},
    {"images/mancala/dishw.png", 118, 140, 184, 210, kind::masked},
    {"images/rainbow.bmp", 220, 220, 20, 20, kind::palette},
    {"images/rewards/mancala_magic/title.png", 300, 460, 40, 200, kind::masked},
    {"images/game_book/mancala.png", 208, 208, 145, 145, kind::opaque},
    {"images/game_book/clues/mancala.png", 253, 253, 189, 189, kind::opaque},
    {"images/game_book/frame.png", 253, 253, 189, 189, kind::masked},
    {"images/puzzle_book/hexagon2.png", 253, 253, 189, 189, kind::opaque},
};

// Every pure black pixel of a masked picture must be one meant to vanish (fully transparent).
int visible_black_pixels(const picture_type& p)
{
    int n = 0;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (p.pure_black(x, y) && p.alpha(x, y) != 0)
                ++n;
    return n;
}

// GoogleTest prints the parameter through this operator, so a failure shows the file name and not
// raw bytes.
std::ostream& operator<<(std::ostream& out, const expected_picture& e) { return out << e.file; }

class games_picture : public ::testing::TestWithParam<expected_picture> {};

TEST_P(games_picture, loads_with_its_size_and_kind)
{
    const expected_picture& e = GetParam();
    picture_type p;
    ASSERT_TRUE(load_picture(e.file, p)) << IMG_GetError();
    EXPECT_GE(p.w, e.min_w);
    EXPECT_LE(p.w, e.max_w);
    EXPECT_GE(p.h, e.min_h);
    EXPECT_LE(p.h, e.max_h);
    // The palette strip is read for its colours and never judged by transparency, so the pixel
    // checks below are skipped.
    if (e.how == kind::palette) {
        EXPECT_EQ(p.bits, 24);
        return;
    }
    // Counts partly transparent pixels as well: an alpha of 254 is enough to fail an opaque
    // picture.
    int see_through = 0;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            see_through += p.alpha(x, y) < 255;
    if (e.how == kind::opaque) {
        EXPECT_EQ(see_through, 0) << "pictures loaded without flags must be opaque";
    } else {
        EXPECT_TRUE(p.has_alpha);
        EXPECT_GT(see_through, 0) << "a masked picture with nothing to see through";
        EXPECT_EQ(visible_black_pixels(p), 0) << "pure black would vanish where the picture should show";
    }
}

INSTANTIATE_TEST_SUITE_P(every, games_picture, ::testing::ValuesIn(pictures),
                         [](const ::testing::TestParamInfo<expected_picture>& p) {
                             return test_name_of(p.param.file);
                         });

// Screen centres of the fourteen dishes, as the game places them.
std::pair<int, int> dish_centre(int dish)
{
    // Dishes 1 to 6 run left to right in the upper row and 8 to 13 come back right to left in the
    // lower one. Dish 8 gets column 14 - 8 = 6 and so lies under dish 6, and dish 13 lies under
    // dish 1. Dishes 0 and 7 are the two ends at middle height.
    const int x = dish <= 7 ? board_left + dish_spacing * dish : board_left + dish_spacing * (14 - dish);
    const int y = (dish == 0 || dish == 7) ? board_mid_y
                                           : (dish < 7 ? board_mid_y - row_offset : board_mid_y + row_offset);
    return {x, y};
}

TEST(games_pictures, board_overlay_is_clear_over_every_ball_place_and_solid_between_the_pits)
{
    picture_type top;
    ASSERT_TRUE(load_picture("images/mancala/top.png", top));
    const int ox = board_top_x, oy = board_top_y;  // where the game draws it
    const int ball_radius = 13;                    // the ball picture is opaque out to 13.6 pixels
    for (int dish = 0; dish < 14; ++dish) {
        SCOPED_TRACE("dish " + std::to_string(dish));
        const auto [cx, cy] = dish_centre(dish);
        // Sums over all ball places of the dish; a pixel shared by overlapping places is counted
        // more than once, which doesn't matter as the sum must be 0.
        int covered = 0;
        for (const auto& place : ball_offset_table)
            for (int dy = -ball_radius; dy <= ball_radius; ++dy)
                for (int dx = -ball_radius; dx <= ball_radius; ++dx) {
                    // Keeps the disc and drops the corners of the square around it: (13, 0) gives
                    // 169 and stays, (10, 10) gives 200 and is skipped.
                    if (dx * dx + dy * dy > ball_radius * ball_radius)
                        continue;
                    // Dish centre plus place plus disc offset is a screen position; taking off the
                    // overlay's origin turns it into a pixel of the overlay picture.
                    const int tx = cx + place.dx + dx - ox, ty = cy + place.dy + dy - oy;
                    // This must stop the test before the read below, since alpha() does not check
                    // its range.
                    ASSERT_TRUE(tx >= 0 && ty >= 0 && tx < top.w && ty < top.h);
                    covered += top.alpha(tx, ty) != 0;
                }
        EXPECT_EQ(covered, 0);
    }
    // The Wizard's face is drawn before the overlay and reaches over the board's corner.
    EXPECT_EQ(top.alpha(60 - ox, 168 - oy), 0) << "the board would hide the Wizard's chin";
    // Between the rows, and between neighbouring pits even where they come closest, the board
    // itself is drawn over the balls.
    for (int dish = 1; dish <= 6; ++dish) {
        // The upper dish gives the column for both rows, so six dishes are enough for the checks
        // between the rows.
        const auto [cx, cy] = dish_centre(dish);
        EXPECT_EQ(top.alpha(cx - ox, 342 - oy), 255) << "middle of column " << dish;
        for (int dy : {-25, 0, 25})
            EXPECT_GE(top.alpha(cx + 59 - ox, cy + dy - oy), 192) << "right of dish " << dish << " at " << dy;
    }
}

TEST(games_pictures, gold_frame_leaves_the_game_picture_uncovered)
{
    picture_type f;
    ASSERT_TRUE(load_picture("images/game_book/frame.png", f));
    // Columns 23 to 231 and rows 21 to 166 make a window of 209 by 146 pixels, one more each way
    // than the 208 by 145 expected of images/game_book/mancala.png.
    int covered = 0;
    for (int y = 21; y <= 166; ++y)
        for (int x = 23; x <= 231; ++x)
            covered += f.alpha(x, y) != 0;
    EXPECT_EQ(covered, 0);
    // The frame itself is there all round the picture.
    for (const auto& [x, y] : {std::pair{11, 94}, std::pair{242, 94}, std::pair{126, 10}, std::pair{126, 178}})
        EXPECT_EQ(f.alpha(x, y), 255) << x << "," << y;
}

TEST(games_pictures, rainbow_holds_22_distinct_bright_colours_where_the_game_samples_them)
{
    picture_type p;
    ASSERT_TRUE(load_picture("images/rainbow.bmp", p));
    std::vector<std::array<int, 3>> colours;
    for (int j = 1; j <= 22; ++j) {
        // The samples sit at x = 0, 10, 20 up to 210 in the top row, all inside the 220 pixels the
        // size table demands.
        const uint32_t v = p.at(10 * (j - 1), 0);
        colours.push_back(
            {static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255), static_cast<int>(v & 255)});
    }
    for (size_t a = 0; a < colours.size(); ++a) {
        const auto& c = colours[a];
        // Brightness is the strongest channel, so a saturated colour such as (0, 0, 200) passes
        // although its average is low.
        EXPECT_GE(std::max({c[0], c[1], c[2]}), 150) << "colour " << a + 1 << " is too dark for a ball";
        for (size_t b = a + 1; b < colours.size(); ++b) {
            const auto& d = colours[b];
            // The distance is the sum of the three channel differences: (200, 0, 0) and (200, 30,
            // 0) are 30 apart and fail, while (200, 30, 10) is 40 away and just passes.
            const int diff = std::abs(c[0] - d[0]) + std::abs(c[1] - d[1]) + std::abs(c[2] - d[2]);
            EXPECT_GE(diff, 40) << "colours " << a + 1 << " and " << b + 1 << " look alike";
        }
    }
}

// ---- The hexagon jigsaw ----

constexpr int piece_count = 22;
constexpr int screen_w = 1024, screen_h = 768;

// The jigsaw pieces with their home positions, the top left corner of each on the screen. Index 0
// stays unused so that the indices match the numbers in the file names, 1 to 22.
struct jigsaw_type {
    std::array<picture_type, piece_count + 1> piece;
    std::array<int, piece_count + 1> x{}, y{};
};

// Reads pieces.txt strictly: 44 decimal lines, each ended by CR LF.
bool read_homes(jigsaw_type& j, std::string& why)
{
    // Binary mode keeps the CR bytes, which text mode could swallow on some platforms.
    std::ifstream in(game_path("images/hexagon2/pieces.txt"), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int> numbers;
    size_t at = 0;
    while (at < text.size()) {
        // The last line needs its CR LF too; a file that ends right after a digit is refused here.
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            why = "a line without CR LF at byte " + std::to_string(at);
            return false;
        }
        const std::string line = text.substr(at, end - at);
        // Digits alone are accepted, so blanks, minus signs and empty lines fail. A bare LF fails
        // here as well, because it stays inside the line up to the next CR LF.
        if (line.empty() || line.find_first_not_of("0123456789") != std::string::npos) {
            why = "not a decimal number: '" + line + "'";
            return false;
        }
        numbers.push_back(std::stoi(line));
        at = end + 2;
    }
    if (numbers.size() != 2 * piece_count) {
        why = std::to_string(numbers.size()) + " numbers instead of 44";
        return false;
    }
    // The file gives x and then y for one piece after another: piece 3 takes numbers 4 and 5,
    // counted from 0.
    for (int n = 1; n <= piece_count; ++n) {
        j.x[n] = numbers[2 * (n - 1)];
        j.y[n] = numbers[2 * (n - 1) + 1];
    }
    return true;
}

// Loads the pieces once for all jigsaw tests and works out which piece owns each screen pixel. A
// failed load can't stop the tests from here, so it is kept in ok and problem. Each test asserts
// ok first, as owner is empty after a failure and owner_at() would read outside it.
class games_jigsaw : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string why;
        ok = read_homes(j, why);
        problem = why;
        for (int n = 1; ok && n <= piece_count; ++n)
            if (!load_picture("images/hexagon2/" + std::to_string(n) + ".png", j.piece[n])) {
                ok = false;
                problem = "piece " + std::to_string(n) + " does not load";
            }
        if (!ok)
            return;
        // Which piece holds each screen pixel of the finished picture (alpha at least half).
        owner.assign(static_cast<size_t>(screen_w) * screen_h, 0);
        for (int n = 1; n <= piece_count; ++n) {
            const picture_type& p = j.piece[n];
            for (int y = 0; y < p.h; ++y)
                for (int x = 0; x < p.w; ++x) {
                    // Neighbours may both have soft edges in one pixel, and the cut at half
                    // decides who holds it. Alphas of 100 and 155 give one owner, 128 and 128 a
                    // double claim, 127 and 127 a gap.
                    if (p.alpha(x, y) < 128)
                        continue;
                    const int sx = j.x[n] + x, sy = j.y[n] + y;
                    // Parts beyond the screen are dropped to keep the index valid; the size and
                    // screen test reports such a piece.
                    if (sx < 0 || sy < 0 || sx >= screen_w || sy >= screen_h)
                        continue;
                    int& o = owner[static_cast<size_t>(sy) * screen_w + sx];
                    // A third claim finds -1, which is not 0, and leaves it at -1.
                    o = o == 0 ? n : -1;  // -1: claimed twice
                }
        }
    }
    static int owner_at(int x, int y) { return owner[static_cast<size_t>(y) * screen_w + x]; }

    static inline jigsaw_type j;
    static inline bool ok = false;
    static inline std::string problem;
    static inline std::vector<int> owner;
};

TEST_F(games_jigsaw, pieces_fit_their_size_limit_and_the_screen_and_have_matching_glows)
{
    ASSERT_TRUE(ok) << problem;
    for (int n = 1; n <= piece_count; ++n) {
        SCOPED_TRACE("piece " + std::to_string(n));
        const picture_type& p = j.piece[n];
        EXPECT_LE(p.w, 260);
        EXPECT_LE(p.h, 260);
        // The right and lower bounds are exclusive: a piece 200 wide may start at x = 824 at the
        // latest, as 824 + 200 = 1024.
        EXPECT_TRUE(j.x[n] >= 0 && j.y[n] >= 0 && j.x[n] + p.w <= screen_w && j.y[n] + p.h <= screen_h);
        EXPECT_EQ(visible_black_pixels(p), 0);
        picture_type glow;
        ASSERT_TRUE(load_picture("images/hexagon2/glow/" + std::to_string(n) + ".png", glow));
        EXPECT_EQ(glow.w, p.w + 70);
        EXPECT_EQ(glow.h, p.h + 70);
        EXPECT_EQ(visible_black_pixels(glow), 0);
    }
}

TEST_F(games_jigsaw, pieces_at_home_cover_the_picture_once_without_gaps)
{
    ASSERT_TRUE(ok) << problem;
    // The box starts inside out, so the first covered pixel sets all four sides.
    int twice = 0, x0 = screen_w, y0 = screen_h, x1 = -1, y1 = -1;
    long area = 0;
    for (int y = 0; y < screen_h; ++y)
        for (int x = 0; x < screen_w; ++x) {
            const int o = owner_at(x, y);
            twice += o == -1;
            // Pixels claimed twice (-1) count as covered, so an overlap is reported as such and
            // not also as a hole.
            if (o != 0) {
                ++area;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    EXPECT_EQ(twice, 0) << "pixels held by two pieces";
    // The limit is 1024 * 768 / 3 = 262144 pixels. Stopping here also keeps an empty picture,
    // whose box is still inside out, from the checks below.
    ASSERT_GT(area, screen_w * screen_h / 3) << "the finished picture is too small";
    // Centred on the screen.
    EXPECT_LE(std::abs((x0 + x1) - (screen_w - 1)), 2);
    // For a centred picture the first and last row add up to 767, as with rows 20 and 747. Moving
    // it by one pixel changes the sum by 2, so one pixel off centre is allowed.
    EXPECT_LE(std::abs((y0 + y1) - (screen_h - 1)), 2);
    // The outline is convex along rows and columns, so any uncovered pixel between covered ones
    // is a hole or a notch left between pieces.
    int broken_rows = 0, broken_columns = 0;
    for (int y = y0; y <= y1; ++y) {
        // Counts the starts of covered stretches, so a row with a hole gives 2. Testing x == x0
        // first also avoids reading left of the box, which could be left of the screen.
        int runs = 0;
        for (int x = x0; x <= x1; ++x)
            runs += owner_at(x, y) != 0 && (x == x0 || owner_at(x - 1, y) == 0);
        broken_rows += runs != 1;
    }
    for (int x = x0; x <= x1; ++x) {
        int runs = 0;
        for (int y = y0; y <= y1; ++y)
            runs += owner_at(x, y) != 0 && (y == y0 || owner_at(x, y - 1) == 0);
        broken_columns += runs != 1;
    }
    EXPECT_EQ(broken_rows, 0);
    EXPECT_EQ(broken_columns, 0);
}

// The pieces the game lets hexagon a (1..11) join with: its neighbour list up to the first 0.
std::vector<int> neighbour_list(int a)
{
    // Hexagon numbers start at 1 and the table at 0. The caller keeps a within the listed pieces.
    const auto& l = jigsaw_neighbours[static_cast<size_t>(a - 1)].pieces;
    // A list with no 0 in it is taken whole, since find() then returns its end.
    return {l.begin(), std::find(l.begin(), l.end(), 0)};
}

bool listed(int a, int b)
{
    // A pair is looked up under its smaller number, so 15 and 3 are sought as 15 in the list of 3.
    if (a > b)
        std::swap(a, b);
    if (a > jigsaw_listed_pieces)
        return false;  // two border pieces never join directly
    const std::vector<int> l = neighbour_list(a);
    return std::find(l.begin(), l.end(), b) != l.end();
}

TEST_F(games_jigsaw, touching_pieces_can_join_and_the_report_shows_the_rest)
{
    ASSERT_TRUE(ok) << problem;
    // Length of the shared border of every pair, in pixel edges.
    std::array<std::array<int, piece_count + 1>, piece_count + 1> shared{};
    // The last row and column are left out as starting points because the loop reads the pixel to
    // the right and the one below.
    for (int y = 0; y + 1 < screen_h; ++y)
        for (int x = 0; x + 1 < screen_w; ++x) {
            const int a = owner_at(x, y);
            if (a <= 0)
                continue;
            // Looking right and down alone meets each pixel edge once. The count goes under the
            // smaller number first, so 5 beside 2 and 2 beside 5 add to the same cell.
            for (const int b : {owner_at(x + 1, y), owner_at(x, y + 1)})
                if (b > 0 && b != a)
                    ++shared[std::min(a, b)][std::max(a, b)];
        }
    // A real edge, not two corners meeting at a point.
    auto touch = [&](int a, int b) { return shared[std::min(a, b)][std::max(a, b)] >= 8; };

    std::ostringstream report;
    int listed_touching = 0, listed_apart = 0;
    std::vector<std::string> unlisted;
    for (int a = 1; a <= piece_count; ++a)
        for (int b = a + 1; b <= piece_count; ++b) {
            const bool t = touch(a, b), l = listed(a, b);
            if (l && t)
                ++listed_touching;
            // A listed pair that lies apart is reported but does not fail here; the last loop of
            // this test fails it when both numbers are at most 11.
            if (l && !t) {
                ++listed_apart;
                report << "  listed, not touching: " << a << "-" << b << "\n";
            }
            // Pairs with both numbers above 11 are left out, because two border pieces may touch
            // although they never join directly.
            if (!l && t && a <= 11)
                unlisted.push_back(std::to_string(a) + "-" + std::to_string(b));
        }
    std::printf("hexagon jigsaw: %d listed pairs touch, %d listed pairs do not touch\n%s", listed_touching,
                listed_apart, report.str().c_str());

    // A touching pair the lists do not name could never be joined directly by the player.
    EXPECT_TRUE(unlisted.empty()) << "touching but not neighbours: " << ::testing::PrintToString(unlisted);
    // Every pair of hexagons that neighbour in the honeycomb shares an edge.
    for (int a = 1; a <= 11; ++a)
        for (int b : neighbour_list(a)) {
            // Neighbours above 11 are border pieces, which may be listed without touching, so no
            // shared edge is demanded of them.
            if (b <= 11) {
                EXPECT_TRUE(touch(a, b)) << a << "-" << b;
            }
        }
}

}  // namespace
