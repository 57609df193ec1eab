// The generator's drawing kit on small canvases: blending, cropping, scaling, shapes, noise, the
// random numbers and the picture writers, each against what the pictures rely on.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/written.h"
#include "raster/canvas.h"
#include "raster/io.h"
#include "raster/noise.h"
#include "raster/rng.h"
#include "raster/shapes.h"

namespace {

namespace fs = std::filesystem;

fs::path scratch_dir()
{
    // The prefix differs from the sound kit's, and mkdtemp fills in the X's in place, so each call
    // gets a new folder of its own.
    std::string pattern = (fs::temp_directory_path() / "lhdemo-raster-kit-XXXXXX").string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    return pattern;
}

TEST(canvas_kit, drawing_blends_source_over_with_its_opacity)
{
    canvas dst = make_canvas(2, 1, {0, 0, 1, 1});  // opaque blue
    canvas src = make_canvas(2, 1);
    set_pixel(src, 0, 0, {1, 0, 0, 1});     // opaque red
    set_pixel(src, 1, 0, {1, 0, 0, 0.5f});  // half red
    draw_canvas(dst, src, 0, 0, 0.5f);
    const color a = pixel_at(dst, 0, 0), b = pixel_at(dst, 1, 0);
    // The last argument of draw_canvas multiplies the source's own alpha. Opaque red at 0.5 leaves
    // half red and half blue; the half red pixel below counts 0.5 * 0.5 = 0.25, leaving 0.75 of
    // the blue.
    EXPECT_NEAR(a.r, 0.5f, 1e-5f);
    EXPECT_NEAR(a.b, 0.5f, 1e-5f);
    EXPECT_NEAR(a.a, 1.0f, 1e-5f);
    EXPECT_NEAR(b.r, 0.25f, 1e-5f);
    EXPECT_NEAR(b.b, 0.75f, 1e-5f);
    // Drawing reaches past the edges without harm.
    draw_canvas(dst, src, 1, -3);
    EXPECT_EQ(pixel_at(dst, 5, 0).a, 0.0f) << "outside the canvas reads as transparent";
}

TEST(canvas_kit, crop_copies_a_region_and_resize_averages_the_area_under_each_pixel)
{
    canvas c = make_canvas(4, 2);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            set_pixel(c, x, y, {x < 2 ? 1.0f : 0.0f, 0, 0, 1});
    // Columns 0 and 1 are red, 2 and 3 black. The crop starts at column 2, so its pixel (0, 0) is
    // the black (2, 0) of the source.
    const canvas right = crop(c, 2, 0, 2, 2);
    ASSERT_EQ(right.w, 2);
    EXPECT_EQ(pixel_at(right, 0, 0).r, 0.0f);
    // The single pixel covers all eight source pixels, four of them red, which gives 0.5. At 2 by
    // 1 each pixel covers a 2 by 2 block of one colour, so nothing may bleed across the middle.
    const canvas small = resize(c, 1, 1);
    ASSERT_EQ(small.w, 1);
    EXPECT_NEAR(pixel_at(small, 0, 0).r, 0.5f, 1e-5f);
    const canvas halves = resize(c, 2, 1);
    EXPECT_NEAR(pixel_at(halves, 0, 0).r, 1.0f, 1e-5f);
    EXPECT_NEAR(pixel_at(halves, 1, 0).r, 0.0f, 1e-5f);
}

struct distance_case {
    const char* what;
    float got, want;
};

TEST(shapes_kit, signed_distances_are_negative_inside_and_exact_on_the_axes)
{
    // The wanted values follow from plain geometry. (13, 14) lies 3 and 4 past the box's corner,
    // so 5 away. With a rounding of 2 the corner's arc is centred on (8, 8), which is 2 * sqrt(2)
    // from (10, 10), less the radius 2. The ellipse has half axes 10 and 4, so 12 - 10 = 2 and 3 -
    // 4 = -1.
    const distance_case cases[] = {
        {"circle centre", sd_circle(5, 5, 5, 5, 3), -3},
        {"circle outside", sd_circle(10, 5, 5, 5, 3), 2},
        {"box inside", sd_box(5, 5, 0, 0, 10, 10), -5},
        {"box outside to the right", sd_box(13, 5, 0, 0, 10, 10), 3},
        {"box corner", sd_box(13, 14, 0, 0, 10, 10), 5},
        {"rounded box corner", sd_box(10, 10, 0, 0, 10, 10, 2), 2 * std::sqrt(2.0f) - 2},
        {"ellipse on its long axis", sd_ellipse(12, 0, 0, 0, 10, 4), 2},
        {"ellipse on its short axis", sd_ellipse(0, 3, 0, 0, 10, 4), -1},
    };
    for (const distance_case& c : cases)
        EXPECT_NEAR(c.got, c.want, 1e-4f) << c.what;
}

TEST(shapes_kit, a_filled_circle_covers_its_area_with_smooth_edges)
{
    canvas c = make_canvas(40, 40);
    fill_circle(c, 20, 20, 12.5f, {1, 1, 1, 1});
    double area = 0;
    int partial = 0;
    for (const color& p : c.px) {
        area += p.a;
        partial += p.a > 0.02f && p.a < 0.98f;
    }
    // With an opaque colour the alphas add up to the covered area in pixels, here about 490.9, so
    // the tolerance is about one percent.
    EXPECT_NEAR(area, 3.14159265 * 12.5 * 12.5, 5.0);
    // The circumference is about 78.5 pixels, so well over 40 pixels should be cut by the edge and
    // get an alpha between the two limits.
    EXPECT_GT(partial, 40) << "the edge is not anti-aliased";
    EXPECT_EQ(pixel_at(c, 20, 20).a, 1.0f);
    EXPECT_EQ(pixel_at(c, 1, 1).a, 0.0f);
}

TEST(noise_kit, noise_is_the_same_for_a_seed_different_between_seeds_and_within_0_to_1)
{
    int differ = 0;
    for (int i = 0; i < 200; ++i) {
        const float x = i * 0.37f, y = i * 0.11f;
        const float v = value_noise(x, y, 7), f = fbm(x, y, 7);
        EXPECT_EQ(v, value_noise(x, y, 7));
        EXPECT_TRUE(v >= 0 && v <= 1 && f >= 0 && f <= 1) << i;
        differ += v != value_noise(x, y, 8);
    }
    // Two seeds may agree at a point by chance, so only more than 150 of the 200 points have to
    // differ.
    EXPECT_GT(differ, 150);
}

TEST(rng_kit, a_seed_gives_one_sequence_and_between_reaches_both_ends)
{
    rng a(42), b(42), c(43);
    EXPECT_EQ(a.next(), b.next());
    EXPECT_NE(a.next(), c.next());
    bool low = false, high = false;
    // Both ends of between are included, unlike unit, which stays below 1. With four possible
    // values, 1000 draws make missing an end practically impossible, and the fixed seed makes each
    // run draw the same numbers.
    for (int i = 0; i < 1000; ++i) {
        const int v = a.between(3, 6);
        ASSERT_TRUE(v >= 3 && v <= 6) << v;
        low = low || v == 3;
        high = high || v == 6;
        const float u = a.unit();
        ASSERT_TRUE(u >= 0 && u < 1) << u;
    }
    EXPECT_TRUE(low && high);
}

// A file written by the kit, read back through SDL_image as the game reads it, as RGBA bytes.
SDL_Surface* read_back(const fs::path& file)
{
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (!raw)
        return nullptr;
    // The conversion makes a new surface, so the loaded one is freed here and the caller frees the
    // result. RGBA32 means the byte order R, G, B, A on any machine, which rgba_at relies on. A
    // failed conversion also comes back as null.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return s;
}

// Rows are pitch bytes apart, which can be more than 4 * w. The position is not checked, so x and
// y must lie inside the surface, and the pointer is good only until the surface is freed.
const uint8_t* rgba_at(const SDL_Surface* s, int x, int y)
{
    return static_cast<const uint8_t*>(s->pixels) + y * s->pitch + 4 * x;
}

TEST(io_kit, masked_pictures_keep_black_for_see_through_only_and_report_what_they_wrote)
{
    const fs::path dir = scratch_dir();
    // Three cases side by side; the third pixel is never set and so stays transparent.
    canvas c = make_canvas(3, 1);
    set_pixel(c, 0, 0, {0, 0, 0, 1});           // a visible black
    set_pixel(c, 1, 0, {0.2f, 0.4f, 0.6f, 1});  // a colour
    written_files record;
    // The folder "sub" does not exist yet, so the writer has to make it. Dithering is off so that
    // the bytes can be compared exactly.
    save_png(c, dir / "sub" / "masked.png", {.masked = true, .dither = false});
    save_bmp(c, dir / "plain.bmp", {.dither = false});
    ASSERT_EQ(record.files().size(), 2u);
    EXPECT_EQ(record.files()[0], dir / "sub" / "masked.png");

    SDL_Surface* png = read_back(dir / "sub" / "masked.png");
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(rgba_at(png, 0, 0)[0], 6) << "a visible black is lifted off the mask colour";
    EXPECT_EQ(rgba_at(png, 0, 0)[3], 255);
    // 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153.
    EXPECT_EQ(rgba_at(png, 1, 0)[0], 51);
    EXPECT_EQ(rgba_at(png, 1, 0)[1], 102);
    EXPECT_EQ(rgba_at(png, 1, 0)[2], 153);
    EXPECT_EQ(rgba_at(png, 2, 0)[3], 0) << "transparent stays transparent";
    // The sum is zero only if all three channels are, so a see-through pixel has to keep the pure
    // black.
    EXPECT_EQ(rgba_at(png, 2, 0)[0] + rgba_at(png, 2, 0)[1] + rgba_at(png, 2, 0)[2], 0);
    SDL_FreeSurface(png);

    SDL_Surface* bmp = read_back(dir / "plain.bmp");
    ASSERT_NE(bmp, nullptr) << IMG_GetError();
    EXPECT_EQ(rgba_at(bmp, 1, 0)[2], 153);
    EXPECT_EQ(rgba_at(bmp, 2, 0)[3], 255) << "a BMP has no alpha";
    SDL_FreeSurface(bmp);
    fs::remove_all(dir);
}

}  // namespace
