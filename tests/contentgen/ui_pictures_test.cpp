// Checks the interface pictures the way the game meets them: loaded through SDL_image, placed at
// the screen positions the game uses, masked pictures with pure black as the see-through colour.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "layout/icons.h"
#include "picture_file.h"
#include "test_names.h"

namespace {

// Alpha plays no part here, so a fully transparent black pixel also counts as pure black. Callers
// that care about visibility test alpha themselves.
bool pure_black(rgba_type c) { return c.r == 0 && c.g == 0 && c.b == 0; }
// What the game's mask blend draws: alpha of one half or more, and not the mask colour.
bool drawn(rgba_type c) { return c.a >= 128 && !pure_black(c); }
// Scales the weighted sum to 0 to 1, so white gives 1.0 and a mid grey of 128 gives about 0.5. The
// thresholds further down, such as 0.45 and 0.7, are on this scale.
float luminance(rgba_type c) { return (0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b) / 255.0f; }

// How the game loads each picture decides what its pixels may hold.
enum class load_kind {
    masked,     // pure black is see-through: it may appear only where alpha is 0
    hard,       // drawn in mask blend or pasted: alpha only 0 or 255, visible parts never pure black
    opaque,     // no flags, fully opaque (pure black where the game's later mask must cut it away)
    plain_bmp,  // 24-bit BMP
};

struct expected_picture_type {
    std::string path;
    int min_w, max_w, min_h, max_h;
    load_kind kind;
};

std::vector<expected_picture_type> expected_pictures()
{
    std::vector<expected_picture_type> e = {
        {"images/title/lumivex.png", 300, 796, 80, 200, load_kind::hard},
        {"images/title/harrowen.png", 300, 473, 80, 200, load_kind::masked},
        {"images/icons/icons.png", 1024, 1024, 768, 768, load_kind::hard},
        {"images/up.png", 62, 62, 83, 83, load_kind::hard},
        {"images/down.png", 62, 62, 104, 104, load_kind::hard},
        {"images/left.png", 107, 107, 60, 60, load_kind::hard},
        {"images/right.png", 107, 107, 60, 60, load_kind::hard},
        {"images/pointer.bmp", 24, 40, 24, 40, load_kind::plain_bmp},
        {"images/rose.png", 40, 56, 40, 56, load_kind::hard},
        {"images/white.bmp", 3, 3, 3, 3, load_kind::plain_bmp},
        {"images/exit.png", 240, 648, 80, 441, load_kind::hard},
        {"images/menu/buttons_off.png", 311, 311, 696, 696, load_kind::masked},
        {"images/menu/buttons.png", 311, 311, 696, 696, load_kind::hard},
        {"images/menu/wizard.png", 330, 600, 600, 690, load_kind::hard},  // the Wizard and the help column behind him
        {"images/menu/glow.png", 130, 130, 104, 104, load_kind::masked},
        {"images/options/options.png", 360, 400, 580, 600, load_kind::masked},
        {"images/options/on.png", 129, 129, 74, 74, load_kind::hard},
        {"images/options/off.png", 129, 129, 74, 74, load_kind::hard},
        {"images/book/how_to_play/mancala.png", 200, 414, 120, 180, load_kind::masked},
        {"images/book/how_to_win/mancala.png", 200, 414, 120, 180, load_kind::masked},
        {"images/book/puzzle_notes/hexagon2.png", 200, 414, 120, 180, load_kind::masked},
        {"images/buttons/left.png", 10, 24, 40, 40, load_kind::opaque},
        {"images/buttons/1.png", 1, 1, 40, 40, load_kind::opaque},
        {"images/buttons/right.png", 10, 24, 40, 40, load_kind::opaque},
        {"images/wizard0.png", 95, 125, 130, 170, load_kind::masked},
    };
    for (int k = 0; k <= 4; ++k)
        e.push_back({"images/score/" + std::to_string(k) + ".png", 60, 200, 12, 24, load_kind::masked});
    for (const icon_spot_type& icon : icon_spots) {
        const std::string name = icon.name;
        // Its shadow is soft and under one half, left out by the mask blend of the flight.
        e.push_back({"images/icons/" + name + ".png", 100, 310, 100, 320, load_kind::masked});
        e.push_back({"images/icons/glow/" + name + ".png", 170, 380, 170, 390, load_kind::masked});
        e.push_back({"images/icons/small/" + name + ".png", 40, 102, 40, 86, load_kind::hard});
        e.push_back({"images/icons/s100/" + name + ".png", 90, 102, 90, 102, load_kind::masked});
    }
    return e;
}

// Lets GoogleTest print a failing parameter as its path instead of a dump of the struct's bytes.
std::ostream& operator<<(std::ostream& out, const expected_picture_type& e) { return out << e.path; }

class ui_picture : public ::testing::TestWithParam<expected_picture_type> {};

// Tallies the faults over the whole picture and checks the totals once, so a bad picture gives one
// message with a count rather than one message per pixel. Which totals matter depends on the
// picture's load kind.
TEST_P(ui_picture, loads_with_its_size_and_keeps_black_for_see_through_only)
{
    const expected_picture_type& e = GetParam();
    const picture_type p = load_picture(e.path);
    // Stops here on a failed load, so the size and pixel checks do not bury the loader's own error
    // text.
    ASSERT_TRUE(p.loaded()) << IMG_GetError();
    EXPECT_GE(p.w, e.min_w);
    EXPECT_LE(p.w, e.max_w);
    EXPECT_GE(p.h, e.min_h);
    EXPECT_LE(p.h, e.max_h);
    // The tallies overlap. A pixel of (0, 0, 0, 128) adds to black_but_visible, soft and
    // not_opaque, but not to visible.
    int black_but_visible = 0, soft = 0, not_opaque = 0, visible = 0;
    for (const rgba_type c : p.px) {
        if (pure_black(c) && c.a != 0)
            ++black_but_visible;
        if (c.a != 0 && c.a != 255)
            ++soft;
        if (c.a != 255)
            ++not_opaque;
        if (c.a != 0 && !pure_black(c))
            ++visible;
    }
    EXPECT_GT(visible, 0) << "nothing to see";
    // The kinds differ in strictness: masked pictures may have soft edges, hard ones may not, and
    // opaque ones may hold pure black but no transparency. A plain BMP gets only the size and
    // "nothing to see" checks.
    switch (e.kind) {
    case load_kind::masked: EXPECT_EQ(black_but_visible, 0) << "pure black where the picture should show"; break;
    case load_kind::hard:
        EXPECT_EQ(black_but_visible, 0) << "pure black where the picture should show";
        EXPECT_EQ(soft, 0) << "partly transparent pixels in a picture drawn in mask blend";
        break;
    case load_kind::opaque: EXPECT_EQ(not_opaque, 0) << "transparent pixels in a picture the game pastes opaque"; break;
    case load_kind::plain_bmp: break;
    }
}

// GoogleTest requires parameter names to be unique within a suite. The whole path goes into the
// name because file names repeat, as with images/left.png and images/buttons/left.png.
INSTANTIATE_TEST_SUITE_P(every, ui_picture, ::testing::ValuesIn(expected_pictures()),
                         [](const ::testing::TestParamInfo<expected_picture_type>& p) {
                             return test_name_of(p.param.path);
                         });

// The icon screen: where the game draws each creature and where it takes a click are the
// layout's icon spots.

// A see-through pixel laid over an opaque one, and two pixels equal but for rounding.
rgba_type over(rgba_type under, rgba_type p)
{
    auto mixed = [&](int u, int c) { return static_cast<uint8_t>(std::lround(u + (c - u) * p.a / 255.0)); };
    return {mixed(under.r, p.r), mixed(under.g, p.g), mixed(under.b, p.b), 255};
}
bool near(rgba_type a, rgba_type b)
{
    return a.a == b.a && std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// How much a shadow covers each pixel of a w × h patch, 0..1; NaN where there is no shadow.
using coverage_map = std::vector<float>;

// The 2 × 2 blocks of a patch whose two diagonals differ by more than a quarter of full cover
// while each diagonal agrees with itself: the checkerboard of a dither.
int dither_blocks(const coverage_map& a, int w, int h)
{
    int n = 0;
    for (int y = 0; y + 1 < h; ++y)
        for (int x = 0; x + 1 < w; ++x) {
            const float p = a[static_cast<size_t>(y) * w + x], q = a[static_cast<size_t>(y) * w + x + 1];
            const float r = a[static_cast<size_t>(y + 1) * w + x], s = a[static_cast<size_t>(y + 1) * w + x + 1];
            if (std::isnan(p) || std::isnan(q) || std::isnan(r) || std::isnan(s))
                continue;  // not all of the block is shadow
            if (std::abs(p - s) < 0.1f && std::abs(q - r) < 0.1f && std::abs(p - q) > 0.25f)
                ++n;
        }
    return n;
}

// Soft shadows: in each creature's large picture the shadow's alpha rises gradually, never past
// one half and never in a dither's checkerboard; on the sheet the same shadow darkens the backdrop
// gradually, as much as its alpha says.
TEST(ui_pictures, the_creatures_shadows_are_soft)
{
    const picture_type sheet = load_picture("images/icons/icons.png");
    const picture_type backdrop = load_picture("images/title/bgd.png");
    ASSERT_TRUE(sheet.loaded());
    ASSERT_TRUE(backdrop.loaded());
    const float none = std::nanf("");
    for (const icon_spot_type& s : icon_spots) {
        SCOPED_TRACE(s.name);
        const picture_type large = load_picture(std::string("images/icons/") + s.name + ".png");
        ASSERT_TRUE(large.loaded());
        const int ox = s.glow_x + icon_glow_margin, oy = s.glow_y + icon_glow_margin;
        coverage_map alpha(large.px.size()), darkening(large.px.size());
        int levels[256] = {};
        int hard = 0, ink_dots = 0;  // a dark eye or two may share the ink's colour
        for (int y = 0; y < large.h; ++y)
            for (int x = 0; x < large.w; ++x) {
                const size_t i = static_cast<size_t>(y) * large.w + x;
                const rgba_type p = large.at(x, y);
                // The shadow's ink is a dark violet; a see-through pixel can only be shadow.
                const bool ink = std::abs(p.r - 34) <= 3 && std::abs(p.g - 26) <= 3 && std::abs(p.b - 40) <= 3;
                const bool shadow = p.a != 255 || ink;
                alpha[i] = shadow ? static_cast<float>(p.a) / 255 : none;
                if (shadow && p.a >= 128)
                    ++(p.a == 255 ? ink_dots : hard);
                if (shadow && p.a > 0)
                    ++levels[p.a];
                // Where the sheet is see-through the backdrop shows as it is.
                const rgba_type b = backdrop.at(ox + x, oy + y), t = sheet.at(ox + x, oy + y);
                const float seen = t.a == 0 ? luminance(b) : luminance(t);
                darkening[i] = shadow ? (luminance(b) - seen) / std::max(luminance(b), 0.02f) : none;
            }
        const auto steps = std::count_if(std::begin(levels), std::end(levels), [](int n) { return n > 0; });
        EXPECT_GT(steps, 30) << "the shadow's alpha takes few levels: not soft";
        EXPECT_EQ(hard, 0) << "shadow the mask blend of the flight would draw hard";
        EXPECT_LT(ink_dots, 20) << "opaque dots of shadow: a stipple";
        EXPECT_EQ(dither_blocks(alpha, large.w, large.h), 0) << "the shadow's alpha alternates like a dither";
        EXPECT_EQ(dither_blocks(darkening, large.w, large.h), 0) << "the sheet's shadow alternates like a dither";
    }
}

TEST(ui_pictures, each_large_creature_is_the_sheet_at_its_place_inside_its_click_rectangle)
{
    const picture_type sheet = load_picture("images/icons/icons.png");
    const picture_type backdrop = load_picture("images/title/bgd.png");
    ASSERT_TRUE(sheet.loaded());
    ASSERT_EQ(backdrop.w, sheet.w);
    std::vector<bool> covered(sheet.px.size(), false);
    for (int k = 0; k < 6; ++k) {
        const std::string name = icon_spots[k].name;
        SCOPED_TRACE(name);
        const icon_spot_type& s = icon_spots[k];
        const picture_type large = load_picture("images/icons/" + name + ".png");
        ASSERT_TRUE(large.loaded());
        const int ox = s.glow_x + icon_glow_margin, oy = s.glow_y + icon_glow_margin;
        ASSERT_LE(ox + large.w, sheet.w);
        ASSERT_LE(oy + large.h, sheet.h);
        int mismatches = 0, outside_click = 0, shown = 0;
        for (int y = 0; y < large.h; ++y)
            for (int x = 0; x < large.w; ++x) {
                const rgba_type a = large.at(x, y), b = sheet.at(ox + x, oy + y);
                covered[static_cast<size_t>(oy + y) * sheet.w + ox + x] = true;
                // The sheet holds the creature as it is and its shadow laid over the backdrop.
                const rgba_type want = a.a == 0 || a.a == 255 ? a : over(backdrop.at(ox + x, oy + y), a);
                if (!near(want, b))
                    ++mismatches;
                if (drawn(a)) {
                    ++shown;
                    const int sx = ox + x, sy = oy + y;
                    if (sx < s.x1 || sx > s.x2 || sy < s.y1 || sy > s.y2)
                        ++outside_click;
                }
            }
        EXPECT_EQ(mismatches, 0) << "the large picture differs from the sheet";
        EXPECT_EQ(outside_click, 0) << "creature pixels outside its click rectangle";
        EXPECT_GT(shown, large.w * large.h / 4) << "the creature hardly fills its picture";

        const picture_type glow = load_picture("images/icons/glow/" + name + ".png");
        EXPECT_EQ(glow.w, large.w + 70);
        EXPECT_EQ(glow.h, large.h + 70);
        // The glow is laid over the sheet: it must carry the creature, not veil it.
        if (glow.w == large.w + 70 && glow.h == large.h + 70) {
            int veiled = 0, creature = 0;
            for (int y = 0; y < large.h; ++y)
                for (int x = 0; x < large.w; ++x)
                    if (drawn(large.at(x, y)) && large.at(x, y).r + large.at(x, y).g + large.at(x, y).b > 200) {
                        ++creature;
                        if (glow.at(35 + x, 35 + y).a < 200)
                            ++veiled;
                    }
            EXPECT_LT(veiled, creature / 50) << "the glow hides the creature it should light";
            EXPECT_EQ(glow.at(0, 0).a, 0);
        }

        const picture_type small = load_picture("images/icons/small/" + name + ".png");
        EXPECT_LE(small.w, 102);
        EXPECT_LE(small.h, 86);
        EXPECT_TRUE(small.w >= 90 || small.h >= 76) << "the small icon does not use its space";
        const picture_type face = load_picture("images/icons/s100/" + name + ".png");
        EXPECT_NEAR(face.w, 96, 4);
        EXPECT_NEAR(face.h, 96, 4);
    }
    int stray = 0;
    for (size_t i = 0; i < sheet.px.size(); ++i)
        if (!covered[i] && sheet.px[i].a != 0)
            ++stray;
    EXPECT_EQ(stray, 0) << "the sheet shows something outside the six creatures";
}

// Both strips must follow the same grid: entry i starts at row 79 * i, is 57 rows high and is
// followed by 22 empty rows.
TEST(ui_pictures, menu_strips_hold_nine_entries_57_high_every_79_with_clear_gaps)
{
    for (const char* path : {"images/menu/buttons_off.png", "images/menu/buttons.png"}) {
        SCOPED_TRACE(path);
        const picture_type strip = load_picture(path);
        // The exact size is asserted first because the scans below use fixed rows and columns.
        ASSERT_EQ(strip.w, 311);
        ASSERT_EQ(strip.h, 696);
        for (int i = 0; i < 9; ++i) {
            const int top = 79 * i;
            int faint = 0;
            // Looks at the body of the entry only, 8 rows in from its top and bottom and 24
            // columns in from each side, so soft or rounded edges do not count as holes.
            for (int y = top + 8; y < top + 49; ++y)
                for (int x = 24; x < 287; ++x)
                    if (strip.at(x, y).a < 100)
                        ++faint;
            EXPECT_EQ(faint, 0) << "entry " << i + 1 << " has see-through holes";
            // No gap follows the last entry. It starts at row 632, and its gap would run to row
            // 710, past the strip's 696 rows.
            if (i == 8)
                continue;
            int in_gap = 0;
            for (int y = top + 57; y < top + 79; ++y)
                for (int x = 0; x < strip.w; ++x)
                    if (strip.at(x, y).a != 0)
                        ++in_gap;
            EXPECT_EQ(in_gap, 0) << "something drawn in the gap after entry " << i + 1;
        }
    }
}

TEST(ui_pictures, quit_question_shows_stay_and_quit_exactly_on_their_click_regions)
{
    const picture_type q = load_picture("images/exit.png");
    ASSERT_TRUE(q.loaded());
    struct region_type {
        int x1, y1, x2, y2;
    };
    // On screen (417, 342)–(498, 421) and (527, 358)–(605, 407); the picture is drawn at (376, 327).
    const region_type stay{417 - 376, 342 - 327, 498 - 376, 421 - 327};
    // Subtracting the picture's screen position turns click regions into picture coordinates. Quit
    // becomes columns 151 to 229 and rows 31 to 80, both ends included.
    const region_type quit{527 - 376, 358 - 327, 605 - 376, 407 - 327};
    // Averages red, green and blue over the fully opaque pixels of a region and hands back their
    // share through opaque_share. Leaving the other pixels out keeps hidden colours from shifting
    // the mean.
    auto mean_of = [&q](const region_type& r, float& opaque_share) {
        double sr = 0, sg = 0, sb = 0;
        int n = 0, opaque = 0;
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x) {
                const rgba_type c = q.at(x, y);
                ++n;
                if (c.a == 255) {
                    ++opaque;
                    sr += c.r;
                    sg += c.g;
                    sb += c.b;
                }
            }
        opaque_share = static_cast<float>(opaque) / n;
        // With no opaque pixel the divisor becomes 1 and the means are 0. The share is then 0 as
        // well, so the 0.9 checks report it.
        return std::vector<double>{sr / std::max(opaque, 1), sg / std::max(opaque, 1), sb / std::max(opaque, 1)};
    };
    // Two checks cover both regions, since quit reaches furthest right (229) and stay furthest
    // down (94).
    ASSERT_LT(quit.x2, q.w);
    ASSERT_LT(stay.y2, q.h);
    float stay_opaque = 0, quit_opaque = 0;
    const std::vector<double> s = mean_of(stay, stay_opaque), k = mean_of(quit, quit_opaque);
    EXPECT_GT(stay_opaque, 0.9f);
    EXPECT_GT(quit_opaque, 0.9f);
    EXPECT_GT(s[1], s[0]) << "the stay choice should read green";
    EXPECT_GT(k[0], k[1]) << "the quit choice should read red";
    // Adds the differences of the three means. Colours of (60, 150, 60) and (160, 50, 60) are 200
    // apart and pass.
    EXPECT_GT(std::abs(s[0] - k[0]) + std::abs(s[1] - k[1]) + std::abs(s[2] - k[2]), 100.0);
}

TEST(ui_pictures, pointer_tip_shows_and_probe_is_white)
{
    const picture_type pointer = load_picture("images/pointer.bmp");
    ASSERT_TRUE(pointer.loaded());
    EXPECT_FALSE(pure_black(pointer.at(0, 0))) << "the pointer's hot spot would be see-through";
    // Pure black is see-through: every black pixel must belong to the outside, reachable from the
    // border through black, never a hole inside the arrow.
    std::vector<bool> outside(pointer.px.size(), false);
    // Stack of pixel indices for a flood fill that starts from the black pixels on the border.
    std::vector<int> todo;
    for (int y = 0; y < pointer.h; ++y)
        for (int x = 0; x < pointer.w; ++x)
            if ((x == 0 || y == 0 || x == pointer.w - 1 || y == pointer.h - 1) && pure_black(pointer.at(x, y))) {
                outside[static_cast<size_t>(y) * pointer.w + x] = true;
                todo.push_back(y * pointer.w + x);
            }
    // A pixel is flagged when it is pushed, not when it is popped, so none enters the stack twice
    // and the loop must end.
    while (!todo.empty()) {
        const int i = todo.back();
        todo.pop_back();
        // Undoes y * w + x: at a width of 32, index 70 is column 6 of row 2.
        const int x = i % pointer.w, y = i / pointer.w;
        // Diagonal steps are left out, so a black patch that meets the outside only at a corner
        // still counts as a hole.
        const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= pointer.w || n[1] >= pointer.h)
                continue;
            const size_t j = static_cast<size_t>(n[1]) * pointer.w + n[0];
            if (!outside[j] && pure_black(pointer.px[j])) {
                outside[j] = true;
                todo.push_back(static_cast<int>(j));
            }
        }
    }
    int holes = 0, light = 0;
    for (size_t i = 0; i < pointer.px.size(); ++i) {
        if (pure_black(pointer.px[i]) && !outside[i])
            ++holes;
        if (luminance(pointer.px[i]) > 0.7f)
            ++light;
    }
    EXPECT_EQ(holes, 0) << "see-through holes inside the pointer";
    EXPECT_GT(light, 40) << "the pointer should be light with a dark outline";
    const picture_type probe = load_picture("images/white.bmp");
    ASSERT_EQ(probe.w, 3);
    ASSERT_EQ(probe.h, 3);
    // The extra parentheses keep the macro from splitting the braced colour at its commas.
    for (const rgba_type c : probe.px)
        EXPECT_TRUE((c == rgba_type{255, 255, 255, 255}));
}

TEST(ui_pictures, score_pictures_share_one_width_and_light_one_more_mark_each)
{
    // Stays at -1 until the first picture sets the width that the others must match.
    int width = -1;
    for (int k = 0; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const picture_type p = load_picture("images/score/" + std::to_string(k) + ".png");
        ASSERT_TRUE(p.loaded());
        if (width < 0)
            width = p.w;
        EXPECT_EQ(p.w, width);
        EXPECT_LE(p.h, 24);
        // Lit marks are bright gold; count them by quarters of the picture.
        int lit_marks = 0;
        for (int m = 0; m < 4; ++m) {
            int bright = 0;
            for (int y = 0; y < p.h; ++y)
                for (int x = m * p.w / 4; x < (m + 1) * p.w / 4; ++x)
                    if (p.at(x, y).a > 200 && luminance(p.at(x, y)) > 0.55f)
                        ++bright;
            // More than 20 bright pixels are needed, so a few highlights on an unlit mark do not
            // count as lit.
            if (bright > 20)
                ++lit_marks;
        }
        EXPECT_EQ(lit_marks, k);
    }
}

TEST(ui_pictures, light_text_reads_on_the_wizard_and_on_the_button_middle)
{
    // The intro pages write 40-pixel (255, 255, 192) text over the menu's Wizard.
    const picture_type wizard = load_picture("images/menu/wizard.png");
    ASSERT_TRUE(wizard.loaded());
    double sum = 0;
    int n = 0, too_light = 0;
    for (const rgba_type c : wizard.px)
        if (drawn(c)) {
            // Pixels the mask cuts away are skipped, because the text there lies on whatever is
            // behind the picture.
            sum += luminance(c);
            ++n;
            if (luminance(c) > 0.5f)
                ++too_light;
        }
    // Also guards the division below: a picture with nothing drawn stops here instead of dividing
    // by zero.
    ASSERT_GT(n, wizard.w * wizard.h / 4);
    EXPECT_LT(sum / n, 0.25);
    EXPECT_LT(too_light, n / 100) << "bright patches the light text would vanish in";

    // The caption (255, 255, 128) is written on the middle slice from y = 4.
    const picture_type middle = load_picture("images/buttons/1.png");
    ASSERT_EQ(middle.w, 1);
    // Covers rows 4 to 31, or fewer if the picture is shorter. Column 0 is enough because the
    // slice is one pixel wide.
    for (int y = 4; y < 32 && y < middle.h; ++y)
        EXPECT_LT(luminance(middle.at(0, y)), 0.45f) << "row " << y;
    const picture_type left = load_picture("images/buttons/left.png"), right = load_picture("images/buttons/right.png");
    // The three slices stand side by side, so unequal heights would show as a step in the button.
    EXPECT_EQ(left.h, middle.h);
    EXPECT_EQ(right.h, middle.h);
}

TEST(ui_pictures, title_words_fit_the_upper_screen_where_they_are_drawn)
{
    const picture_type first = load_picture("images/title/lumivex.png"),
                       second = load_picture("images/title/harrowen.png");
    ASSERT_TRUE(first.loaded());
    ASSERT_TRUE(second.loaded());
    // 228 and 551 are the words' left edges on a screen 1024 wide, which leaves at most 796 and
    // 473 columns. Those are also the largest widths in expected_pictures, so the two places must
    // change together.
    EXPECT_LE(228 + first.w, 1024);
    EXPECT_LE(551 + second.w, 1024);
    // The words start at rows 200 and 340. The first may reach 10 rows into the second, which
    // allows it a height of 150.
    EXPECT_LE(200 + first.h, 340 + 10) << "the first word runs into the second";
    EXPECT_LE(340 + second.h, 520) << "the title should stay in the upper part of the screen";
}

}  // namespace
