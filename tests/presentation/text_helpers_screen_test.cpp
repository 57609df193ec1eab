/*
 * Checks pixel by pixel what the text helpers draw: shadowed text, a label in its box, an outline
 * and the win-count picture. A test fills the back buffer with a known colour, draws, reads a
 * rectangle back and compares it with colours worked out by the blending formula in over(). The
 * shape of the letters is not known beforehand, so coverage() draws the same text white on black
 * first and the expected colours are built from that. As coverage() clears the screen, it has to
 * run before the drawing under test. The tests also look at the drawing state left behind, such as
 * font, colour, alpha and blend mode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/state.h"
#include "core/world_records.h"
#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "platform/pictures/image.h"
#include "platform/pictures/pixmap.h"
#include "presentation/text_helpers.h"
#include "support/game/game_fixture.h"

namespace {

// Channels run from 0 to 255 but are kept as doubles, so that blends laid one over the other are
// not rounded before they are compared.
struct rgb_value {
    double r = 0, g = 0, b = 0;
};

// The pixels are stored row by row, and w is the width of the rectangle that was read, not of the
// screen; x and y count from that rectangle's corner and are not checked. The top byte is ignored:
// 0x285078 gives (40, 80, 120).
rgb_value pixel_at(const std::vector<unsigned>& pixels, int w, int x, int y)
{
    const unsigned p = pixels[static_cast<size_t>(y * w + x)];
    return {static_cast<double>((p >> 16) & 255), static_cast<double>((p >> 8) & 255), static_cast<double>(p & 255)};
}

// Where src is laid over dst with coverage a.
rgb_value over(rgb_value src, double a, rgb_value dst)
{
    // Black-grey (8, 8, 8) at 0.5 over (40, 80, 120) gives (24, 44, 64); a of 0 leaves dst and a
    // of 1 gives src.
    return {dst.r + (src.r - dst.r) * a, dst.g + (src.g - dst.g) * a, dst.b + (src.b - dst.b) * a};
}

// The channels are compared one by one, and a difference equal to the tolerance still passes. The
// slack takes up the rounding to whole levels that blending on the screen brings.
bool near(rgb_value got, rgb_value want, double tolerance = 3)
{
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

// The casts drop the fraction, so a wanted value of 187.5 is printed as 187 although it is
// compared unrounded.
std::string show(rgb_value c)
{
    return "(" + std::to_string(static_cast<int>(c.r)) + ", " + std::to_string(static_cast<int>(c.g)) + ", " +
           std::to_string(static_cast<int>(c.b)) + ")";
}

// The three channels differ, so swapped channels show up, and none is at 0 or 255, so both
// darkening and lightening can be seen.
constexpr rgb_value backdrop{40, 80, 120};

class text_helpers_screen : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        load_content();
        clear_to(backdrop);
    }
    // Colours with a fraction are cut to whole levels here. The clear colour stays set afterwards.
    static void clear_to(rgb_value c)
    {
        platform::set_clear_color(static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b));
        platform::clear();
    }
    // How much of each pixel of the rectangle the text covers when drawn with its box at (x, y):
    // white text at full alpha on black, read back as 0..1.
    static std::vector<double> coverage(const std::string& text, int x, int y, int rx, int ry, int rw, int rh)
    {
        // On black, white text leaves its coverage directly in the channel value: a red of 51 read
        // back means 51 / 255 = 0.2. The text is drawn in the current font, so the caller must
        // have set that already.
        clear_to({0, 0, 0});
        const int saved_blend = platform::get_blend();
        const platform::rgb_color saved_color = platform::get_color();
        platform::set_blend(platform::blend_alpha);
        platform::set_alpha(1);
        platform::set_color(255, 255, 255);
        platform::draw_text(text, x, y);
        const std::vector<unsigned> px = platform::read_back_buffer(rx, ry, rw, rh);
        std::vector<double> cover(px.size());
        for (size_t i = 0; i < px.size(); ++i)
            cover[i] = static_cast<double>((px[i] >> 16) & 255) / 255.0;
        // Blend mode and colour are put back, but alpha stays at 1. The backdrop is laid anew, so
        // the caller can draw its own text straight away.
        platform::set_blend(saved_blend);
        platform::set_color(saved_color.r, saved_color.g, saved_color.b);
        clear_to(backdrop);
        return cover;
    }
};

struct shadow_case {
    const char* what;
    bool centre_x, centre_y, shadow;
    float alpha;
};

// googletest prints the parameter of a failing case with this operator.
std::ostream& operator<<(std::ostream& out, const shadow_case& c) { return out << c.what; }

class shadow_text : public text_helpers_screen, public ::testing::WithParamInterface<shadow_case> {};

// Every pixel of the text's box is the backdrop, darkened by the shadow at half alpha where the
// text shifted 2 px covers it, then tinted by the text at the asked alpha.
TEST_P(shadow_text, lays_the_shadow_at_half_alpha_under_the_text_at_its_alpha)
{
    const shadow_case& c = GetParam();
    const std::string text = "Hg 17";
    const int x = 300, y = 200;
    platform::set_font(app.font_tahoma72);
    const int w = platform::text_width(text), h = platform::text_height(text);
    // Halves are cut to whole pixels, and the drawing must cut them the same way: a width of 101
    // moves the text 50 px left. One pixel of difference would shift the whole coverage against
    // the picture.
    const int left = x - (c.centre_x ? w / 2 : 0), top = y - (c.centre_y ? h / 2 : 0);
    // The box with room for the shadow and one pixel more on each side.
    const int rx = left - 1, ry = top - 1, rw = w + 4, rh = h + 4;
    const std::vector<double> cover = coverage(text, left, top, rx, ry, rw, rh);

    // The additive mode is set so that its return can be checked below; the colour is both the one
    // the text must have and the one that must still be set afterwards.
    platform::set_blend(platform::blend_additive);
    platform::set_color(255, 200, 0);
    draw_shadow_text(text, x, y, c.centre_x, c.centre_y, c.shadow, c.alpha);

    const std::vector<unsigned> got = platform::read_back_buffer(rx, ry, rw, rh);
    int wrong = 0, covered = 0;
    for (int py = 0; py < rh; ++py)
        for (int px = 0; px < rw; ++px) {
            const double t = cover[static_cast<size_t>(py * rw + px)];
            // The shadow at a pixel is the text two pixels further up and left. The first two rows
            // and columns have no such neighbour in the array, so they count as free of shadow.
            const double s = c.shadow && px >= 2 && py >= 2 ? cover[static_cast<size_t>((py - 2) * rw + px - 2)] : 0;
            // The order counts, for the text blends with the shadowed backdrop. Under full shadow
            // the backdrop becomes (24, 44, 64), and text at alpha 0.3 over that gives about (93,
            // 91, 45), whereas without the shadow it would be about (105, 116, 84).
            const rgb_value shadowed = over({8, 8, 8}, 0.5 * s, backdrop);
            const rgb_value want = over({255, 200, 0}, c.alpha * t, shadowed);
            const rgb_value have = pixel_at(got, rw, px, py);
            covered += t > 0.99 ? 1 : 0;
            // Edge pixels are rounded twice on the way, once more than the coverage read back.
            if (!near(have, want, 4) && ++wrong <= 5)
                ADD_FAILURE() << c.what << ": at (" << rx + px << ", " << ry + py << ") " << show(have)
                              << " instead of " << show(want);
        }
    // At most five pixels are reported one by one above; this gives the full number.
    EXPECT_EQ(wrong, 0) << c.what;
    // If the text had drawn nothing in either pass, the comparison would still agree, so a number
    // of fully covered pixels is asked for.
    EXPECT_GT(covered, 100) << "the text was drawn where it was measured";
    EXPECT_FLOAT_EQ(platform::get_alpha(), 1.0f);
    EXPECT_EQ(platform::get_blend(), platform::blend_additive) << "the caller's blend mode is back";
    const platform::rgb_color after = platform::get_color();
    EXPECT_TRUE(after.r == 255 && after.g == 200 && after.b == 0) << "the caller's colour is back";
}

INSTANTIATE_TEST_SUITE_P(cases, shadow_text,
                         ::testing::Values(shadow_case{"faint with shadow, top left", false, false, true, 0.3f},
                                           shadow_case{"faint with shadow, centred", true, true, true, 0.3f},
                                           shadow_case{"no shadow, centred across", true, false, false, 0.8f},
                                           shadow_case{"opaque with shadow, centred down", false, true, true, 1.0f}));

TEST_F(text_helpers_screen, a_label_boxes_its_text_and_leaves_arial_24_and_white)
{
    const std::string text = "clue";
    const int a = 300, b = 200;
    platform::set_font(app.font_arial24);
    const int w = platform::text_width(text), h = platform::text_height(text);
    const int tx = a - w / 2, ty = b - h / 2;
    // The rectangle starts at the text's own corner and is two pixels wider and higher, which
    // leaves room for the shadow one pixel down and right.
    const std::vector<double> cover = coverage(text, tx, ty, tx, ty, w + 2, h + 2);

    // Font and colour are set to something other than what the label must leave behind, and the
    // blend mode to one that it must bring back.
    platform::set_font(app.font_tahoma40);
    platform::set_color(200, 0, 0);
    platform::set_blend(platform::blend_mask);
    draw_label(text, a, b);

    // The rim's colour fills the whole box and the inner fill lies on top of it, so the two add
    // up: the rim is about (52, 72, 188), and the fill over it about (26, 164, 221).
    const rgb_value rim = over({64, 64, 255}, 0.5, backdrop);
    const rgb_value fill = over({0, 255, 255}, 0.5, rim);
    // The box reaches 12 px beyond the text on each side, so it is w + 24 wide and its last column
    // is bx + w + 23. One more pixel all round is read to see the backdrop, hence w + 26.
    const int bx = a - w / 2 - 12, by = b - h / 2 - 12;
    const std::vector<unsigned> got = platform::read_back_buffer(bx - 1, by - 1, w + 26, h + 26);
    // Takes screen coordinates and turns them into places in the rectangle read back.
    auto at = [&](int x, int y) { return pixel_at(got, w + 26, x - (bx - 1), y - (by - 1)); };
    EXPECT_TRUE(near(at(bx - 1, by - 1), backdrop)) << "outside the box";
    EXPECT_TRUE(near(at(bx, by), rim)) << "the rim's corner " << show(at(bx, by));
    EXPECT_TRUE(near(at(bx + w + 23, by + h + 23), rim)) << "the far corner " << show(at(bx + w + 23, by + h + 23));
    EXPECT_TRUE(near(at(bx + 1, by + 1), rim)) << "the rim is two pixels wide";
    EXPECT_TRUE(near(at(bx + 2, by + 2), fill)) << "the inner fill " << show(at(bx + 2, by + 2));
    EXPECT_TRUE(near(at(bx + w + 21, by + h + 21), fill)) << "the inner fill's far corner";

    int text_pixels = 0, shadow_pixels = 0;
    // The loops start at 1 because the shadow looks one pixel up and left. Partly covered edge
    // pixels fall in neither branch and are not judged.
    for (int y = 1; y < h + 2; ++y)
        for (int x = 1; x < w + 2; ++x) {
            const double t = cover[static_cast<size_t>(y * (w + 2) + x)];
            const double s = cover[static_cast<size_t>((y - 1) * (w + 2) + x - 1)];
            if (t > 0.99) {
                ++text_pixels;
                EXPECT_TRUE(near(at(tx + x, ty + y), {255, 255, 192})) << "text at " << x << ", " << y;
            } else if (t < 0.01 && s > 0.99) {
                ++shadow_pixels;
                EXPECT_TRUE(near(at(tx + x, ty + y), {0, 0, 0})) << "shadow at " << x << ", " << y;
            }
        }
    // The checks in the loops run only for pixels that qualify, so without these counts an empty
    // text would pass.
    EXPECT_GT(text_pixels, 20);
    EXPECT_GT(shadow_pixels, 5) << "a black copy 1 px down and right";

    // Whoever draws after a label has to set font and colour again, while the blend mode is as
    // before.
    EXPECT_EQ(platform::current_font(), app.font_arial24);
    const platform::rgb_color c = platform::get_color();
    EXPECT_TRUE(c.r == 255 && c.g == 255 && c.b == 255) << "white afterwards";
    EXPECT_EQ(platform::get_blend(), platform::blend_mask);
    EXPECT_FLOAT_EQ(platform::get_alpha(), 1.0f);
}

// Width and height are distances between opposite sides, so the outline covers w + 1 by h + 1
// pixels: 253x189 at 2,2 ends in column 255 and row 191.
struct outline_case {
    int x, y, w, h;
};

std::ostream& operator<<(std::ostream& out, const outline_case& c)
{
    return out << c.w << "x" << c.h << " at " << c.x << "," << c.y;
}

class outline : public text_helpers_screen, public ::testing::WithParamInterface<outline_case> {};

TEST_P(outline, draws_all_four_sides_with_their_last_pixels_and_nothing_else)
{
    const outline_case c = GetParam();
    clear_to({0, 0, 0});
    platform::set_color(0, 255, 0);
    draw_outline(c.x, c.y, c.w, c.h);
    // Two pixels are read beyond each side, so a line that runs too far is noticed.
    const int rx = c.x - 2, ry = c.y - 2, rw = c.w + 5, rh = c.h + 5;
    const std::vector<unsigned> got = platform::read_back_buffer(rx, ry, rw, rh);
    for (int py = 0; py < rh; ++py)
        for (int px = 0; px < rw; ++px) {
            const int x = rx + px, y = ry + py;
            const bool inside_x = x >= c.x && x <= c.x + c.w, inside_y = y >= c.y && y <= c.y + c.h;
            const bool on_side = (inside_x && (y == c.y || y == c.y + c.h)) ||
                                 (inside_y && (x == c.x || x == c.x + c.w));
            // An opaque line on black needs no tolerance; the mask drops the top byte, which holds
            // no colour.
            const unsigned want = on_side ? 0x00FF00u : 0u;
            EXPECT_EQ(got[static_cast<size_t>(py * rw + px)] & 0xFFFFFFu, want) << "at " << x << ", " << y;
        }
}

// At 1x1 the sides touch, and the four of them make a full block of 2 by 2 pixels.
INSTANTIATE_TEST_SUITE_P(cases, outline,
                         ::testing::Values(outline_case{2, 2, 253, 189}, outline_case{514, 578, 253, 189},
                                           outline_case{40, 30, 1, 1}));

// The last field is the number of the picture that must appear, which differs from the wins once
// these pass four.
struct score_case {
    int wins;
    int centred;
    int picture;
};

std::ostream& operator<<(std::ostream& out, const score_case& c)
{
    return out << c.wins << " wins, centred " << c.centred;
}

class score : public text_helpers_screen, public ::testing::WithParamInterface<score_case> {
protected:
    // How far the screen at (x, y) is from score picture k laid over the backdrop (mean per channel).
    static double distance_to_picture(int k, int x, int y)
    {
        // The picture is read from its file again, so the comparison does not lean on the copy
        // that the drawing uses.
        const platform::Pixmap pix = platform::load_pixmap(content_dir() + "images/score/" + std::to_string(k) +
                                                           ".png");
        const int w = platform::pixmap_width(pix), h = platform::pixmap_height(pix);
        const std::vector<unsigned> got = platform::read_back_buffer(x, y, w, h);
        double sum = 0;
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px) {
                const unsigned p = platform::pixmap_pixel(pix, px, py);
                // The pictures are masked: pure black is see-through.
                const double a = (p & 0xFFFFFFu) == 0 ? 0 : static_cast<double>((p >> 24) & 255) / 255.0;
                const rgb_value src{static_cast<double>((p >> 16) & 255), static_cast<double>((p >> 8) & 255),
                                    static_cast<double>(p & 255)};
                const rgb_value want = over(src, a, backdrop);
                const rgb_value have = pixel_at(got, w, px, py);
                sum += std::abs(have.r - want.r) + std::abs(have.g - want.g) + std::abs(have.b - want.b);
            }
        // The mean difference of a channel: 0 for a perfect match, 255 at worst.
        return sum / (3.0 * w * h);
    }
};

TEST_P(score, shows_the_win_count_capped_at_four)
{
    const score_case& c = GetParam();
    // draw_score is given no count; it has to find the wins through the current game.
    world.games[1].wins = c.wins;
    app.game_index = 1;
    platform::set_blend(platform::blend_solid);
    const int x = 300, y = 400;
    draw_score(x, y, c.centred);
    EXPECT_EQ(platform::get_blend(), platform::blend_solid);

    // The pictures are looked at after the draw, which has loaded them by then. Half the width of
    // picture 1 serves for whichever picture is shown.
    const int half = platform::image_width(text_helpers.score_pictures[1]) / 2;
    ASSERT_GT(half, 0) << "the score pictures are loaded";
    const int left = c.centred == 1 ? x - half : x;
    std::vector<double> distance;
    for (int k = 0; k <= 4; ++k)
        distance.push_back(distance_to_picture(k, left, y));
    // Being the nearest of the five is not enough, since a misplaced picture would also have a
    // nearest one; the distance must be small as well.
    const auto best = std::min_element(distance.begin(), distance.end());
    EXPECT_EQ(best - distance.begin(), c.picture) << c;
    EXPECT_LT(*best, 1.0) << "the picture lies at its place";
}

INSTANTIATE_TEST_SUITE_P(cases, score,
                         ::testing::Values(score_case{0, 0, 0}, score_case{1, 1, 1}, score_case{3, 0, 3},
                                           score_case{4, 1, 4}, score_case{7, 1, 4}));

TEST_F(text_helpers_screen, the_score_pictures_are_loaded_once_for_the_run)
{
    app.game_index = 1;
    draw_score(0, 0, 0);
    const platform::Image first = text_helpers.score_pictures[4];
    ASSERT_TRUE(first);
    // With four wins the second draw uses the very slot whose handle was kept, so loading it again
    // would show.
    world.games[1].wins = 4;
    draw_score(0, 0, 0);
    EXPECT_EQ(text_helpers.score_pictures[4], first);
}

}  // namespace
