// Checks the island's pictures the way the game meets them: decoded by SDL_image at the sizes
// the screens assume, the masked box picture see-through only where pure black, the title
// backdrop free of the mask colour, the beach views joining where the game slides one into the
// next, and the book's pages calm enough for its dark blue text.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "picture_file.h"

namespace {

const std::filesystem::path game_dir = LHDEMO_GAME_DIR;

bool is_pure_black(rgba_type c) { return c.r == 0 && c.g == 0 && c.b == 0; }
float luma(rgba_type c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

struct world_file_type {
    std::string path;
    int w, h;
    bool png;  // PNG (else JPEG): checked from the file's own signature
};

const std::vector<world_file_type>& world_files()
{
    static const std::vector<world_file_type> files = {
        {"scene/4.jpg", 1024, 768, false},         {"scene/5.jpg", 1024, 768, false},
        {"scene/6.jpg", 1024, 768, false},         {"scene/7.jpg", 1024, 768, false},
        {"scene/32.jpg", 1024, 768, false},        {"scene/33.jpg", 1024, 768, false},
        {"scene/34.jpg", 1024, 768, false},        {"scene/35.jpg", 1024, 768, false},
        {"scene/36.jpg", 1024, 768, false},        {"scene/37.jpg", 1024, 768, false},
        {"scene/93.jpg", 1024, 768, false},        {"hotspot/mancala.png", 119, 74, true},
        {"images/title/bgd.png", 1024, 768, true}, {"images/book/bgd.jpg", 1024, 768, false}};
    return files;
}

bool starts_with_signature(const std::filesystem::path& path, bool png)
{
    FILE* f = std::fopen(path.string().c_str(), "rb");
    if (!f)
        return false;
    unsigned char head[4] = {};
    const size_t n = std::fread(head, 1, 4, f);
    std::fclose(f);
    if (n < 4)
        return false;
    return png ? (head[0] == 0x89 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G')
               : (head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF);
}

class world_pictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }
};

// Every picture decodes at the size the game draws it; a contact sheet of them all is left next
// to the test for people to look at.
TEST_F(world_pictures, every_file_decodes_at_its_size_and_in_its_format)
{
    const int cell_w = 256, cell_h = 192, cols = 4;
    const int rows = static_cast<int>((world_files().size() + cols - 1) / cols);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * cell_w, rows * cell_h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(sheet, nullptr);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 40, 40, 48, 255));
    for (size_t i = 0; i < world_files().size(); ++i) {
        const world_file_type& f = world_files()[i];
        SCOPED_TRACE(f.path);
        EXPECT_TRUE(starts_with_signature(game_dir / f.path, f.png));
        SDL_Surface* s = IMG_Load((game_dir / f.path).string().c_str());
        ASSERT_NE(s, nullptr) << IMG_GetError();
        EXPECT_EQ(s->w, f.w);
        EXPECT_EQ(s->h, f.h);
        SDL_Rect cell{static_cast<int>(i % cols) * cell_w, static_cast<int>(i / cols) * cell_h, cell_w, cell_h};
        if (s->w < cell_w) {
            cell = {cell.x + (cell_w - s->w * 2) / 2, cell.y + (cell_h - s->h * 2) / 2, s->w * 2, s->h * 2};
        }
        SDL_BlitScaled(s, nullptr, sheet, &cell);
        SDL_FreeSurface(s);
    }
    IMG_SavePNG(sheet, "world_contact_sheet.png");
    SDL_FreeSurface(sheet);
}

// The menu cuts pieces out of the title backdrop and draws them masked: any pure black in it
// would turn into holes.
TEST_F(world_pictures, title_backdrop_is_opaque_and_never_pure_black)
{
    picture_type p;
    ASSERT_TRUE(load_picture("images/title/bgd.png", p));
    EXPECT_FALSE(p.has_alpha);
    int black = 0, see_through = 0;
    for (const rgba_type& c : p.px) {
        black += is_pure_black(c) ? 1 : 0;
        see_through += c.a != 255 ? 1 : 0;
    }
    EXPECT_EQ(black, 0);
    EXPECT_EQ(see_through, 0);
}

// The box is drawn masked over the stump: see-through round it, solid in the middle, and never
// the mask colour where it shows.
TEST_F(world_pictures, number_box_is_see_through_only_round_the_box)
{
    picture_type p;
    ASSERT_TRUE(load_picture("hotspot/mancala.png", p));
    ASSERT_EQ(p.w, 119);
    ASSERT_EQ(p.h, 74);
    EXPECT_TRUE(p.has_alpha);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {118, 0}, {0, 73}, {118, 73}}) {
        EXPECT_EQ(p.at(x, y).a, 0) << "corner " << x << "," << y;
        EXPECT_TRUE(is_pure_black(p.at(x, y))) << "corner " << x << "," << y;
    }
    int solid_middle = 0;
    for (int y = 20; y < 60; ++y)
        for (int x = 20; x < 100; ++x)
            solid_middle += p.at(x, y).a == 255 ? 1 : 0;
    EXPECT_EQ(solid_middle, 80 * 40);
    int black_showing = 0, clear_but_coloured = 0;
    for (const rgba_type& c : p.px) {
        black_showing += (c.a > 0 && is_pure_black(c)) ? 1 : 0;
        clear_but_coloured += (c.a == 0 && !is_pure_black(c)) ? 1 : 0;
    }
    EXPECT_EQ(black_showing, 0);
    EXPECT_EQ(clear_but_coloured, 0);
}

float column_difference(const picture_type& a, int ax, const picture_type& b, int bx)
{
    double sum = 0;
    for (int y = 0; y < a.h; ++y) {
        const rgba_type p = a.at(ax, y), q = b.at(bx, y);
        sum += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) / 3.0;
    }
    return static_cast<float>(sum / a.h);
}

// A sliding turn shows the right edge of one view beside the left edge of the next: they must
// continue each other, far more alike than columns from different places of the two views.
TEST_F(world_pictures, beach_views_join_where_the_turn_slides_between_them)
{
    const std::pair<int, int> turns[] = {{32, 33}, {33, 34}, {34, 35}, {35, 36}};
    for (const auto& [left, right] : turns) {
        SCOPED_TRACE("scene " + std::to_string(left) + " then " + std::to_string(right));
        picture_type a, b;
        ASSERT_TRUE(load_picture("scene/" + std::to_string(left) + ".jpg", a));
        ASSERT_TRUE(load_picture("scene/" + std::to_string(right) + ".jpg", b));
        const float join = column_difference(a, a.w - 1, b, 0);
        float unrelated = 0;
        const int columns[] = {0, 256, 512, 768};
        for (int ca : columns)
            unrelated += column_difference(a, ca, b, b.w - 1 - ca) / 4.0f;
        EXPECT_LT(join, 6.0f);
        EXPECT_LT(join * 4.0f, unrelated);
    }
}

// The book's text is dark blue Arial 20 anywhere on the two pages: they must be light and even.
TEST_F(world_pictures, book_pages_are_light_and_even_where_the_text_goes)
{
    picture_type p;
    ASSERT_TRUE(load_picture("images/book/bgd.jpg", p));
    const int pages[2][4] = {{55, 60, 469, 652}, {550, 60, 964, 652}};
    for (const auto& page : pages) {
        SCOPED_TRACE("page from x " + std::to_string(page[0]));
        double sum = 0, sum2 = 0;
        float darkest = 255;
        int n = 0;
        for (int y = page[1]; y < page[3]; ++y)
            for (int x = page[0]; x < page[2]; ++x) {
                const float l = luma(p.at(x, y));
                sum += l;
                sum2 += l * l;
                darkest = std::min(darkest, l);
                ++n;
            }
        const double mean = sum / n, spread = std::sqrt(std::max(0.0, sum2 / n - mean * mean));
        EXPECT_GT(mean, 190.0);
        EXPECT_GT(darkest, 120.0f);
        EXPECT_LT(spread, 16.0);
    }
}

// How much shape a region holds: the mean step in brightness between neighbouring 8 × 8 blocks,
// so fine grain (sand, grass) counts for little and edges and patterns for much.
double structure_of(const picture_type& p, int x0, int y0, int x1, int y1)
{
    const int bw = (x1 - x0) / 8, bh = (y1 - y0) / 8;
    std::vector<double> mean(static_cast<size_t>(bw) * bh);
    for (int by = 0; by < bh; ++by)
        for (int bx = 0; bx < bw; ++bx) {
            double t = 0;
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    t += luma(p.at(x0 + bx * 8 + x, y0 + by * 8 + y));
            mean[static_cast<size_t>(by) * bw + bx] = t / 64;
        }
    double sum = 0;
    int n = 0;
    for (int by = 0; by + 1 < bh; ++by)
        for (int bx = 0; bx + 1 < bw; ++bx) {
            const double m = mean[static_cast<size_t>(by) * bw + bx];
            sum += std::abs(m - mean[static_cast<size_t>(by) * bw + bx + 1]) +
                   std::abs(m - mean[static_cast<size_t>(by + 1) * bw + bx]);
            ++n;
        }
    return sum / n;
}

// The arrows are drawn in the lower right of every scene: that corner holds little shape, so
// they read. On this scale open sand is about 2, the wood about 14 and the plaza's mosaic 22.
TEST_F(world_pictures, lower_right_corner_of_every_scene_is_calm)
{
    for (int scene : {4, 5, 6, 7, 32, 33, 34, 35, 36, 37, 93}) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        picture_type p;
        ASSERT_TRUE(load_picture("scene/" + std::to_string(scene) + ".jpg", p));
        EXPECT_LT(structure_of(p, 770, 520, 1024, 768), 11.0);
    }
}

}  // namespace
