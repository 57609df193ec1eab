/*
 * Draws, copies and collides tiny pictures on a simulated platform and checks the outcome down to
 * single pixels. Most pictures start as generated BMP files in a temporary folder, are loaded
 * through the platform, and are then either drawn and read back from the back buffer or passed to
 * the overlap test. Colour, blend mode and alpha belong to the platform rather than to a picture,
 * so a setting made in a test stays in force for its later draws. Expected pixels are written as
 * 0xAARRGGBB.
 */
#include "platform/pictures/image.h"

#include <limits>
#include <ostream>

#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/fixtures.h"
#include "platform/pictures/pixmap.h"

namespace {

constexpr uint32_t opaque_white = 0xFFFFFFFF;
constexpr uint32_t clear_pixel = 0x00000000;

class pictures : public fixtures::simulated_platform {
protected:
    fixtures::temp_folder folder;
    // Numbers the files, so two pictures made in one test never share a path: the first is 0.bmp,
    // the next 1.bmp.
    int count = 0;

    // The pixels in argb run row by row from the top left. A failed load comes back as an empty
    // image, so tests assert the result before using it.
    platform::Image bmp(int w, int h, const std::vector<uint32_t>& argb, int flags)
    {
        std::string path = folder.file(std::to_string(count++).append(".bmp"));
        fixtures::write_bmp(path, w, h, argb);
        return platform::load_image(path, flags);
    }

    static void solid_rect(int x, int y, int w, int h, int r, int g, int b)
    {
        // Solid blending writes the colour in full even while a low alpha is set; the pixmap test
        // depends on that. Afterwards white and mask blending are set whatever was in force
        // before, while alpha is left alone.
        platform::set_blend(platform::blend_solid);
        platform::set_color(r, g, b);
        platform::fill_rect(x, y, w, h);
        platform::set_color(255, 255, 255);
        platform::set_blend(platform::blend_mask);
    }
};

struct overlap_case {
    const char* what;
    float bx, by;
    bool hit;
};

// Lets the test framework name a failing case by its label. It has to stay in the namespace of
// overlap_case to be found.
std::ostream& operator<<(std::ostream& out, const overlap_case& c) { return out << c.what; }

class overlaps : public pictures, public testing::WithParamInterface<overlap_case> {};

TEST_P(overlaps, only_solid_pixels_meet)
{
    // A: 3 × 3, solid centre (alpha 128 counts as solid), the right column at alpha 127, the rest
    // transparent; handle at its centre, drawn at (10, 10). B: one solid pixel.
    uint32_t half = 0x80FF0000, under_half = 0x7FFF0000;
    platform::Image a = bmp(3, 3,
                            {clear_pixel, clear_pixel, under_half,  //
                             clear_pixel, half, under_half,         //
                             clear_pixel, clear_pixel, under_half},
                            0);
    platform::Image b = bmp(1, 1, {opaque_white}, 0);
    ASSERT_TRUE(a && b);
    // The centre of a width of 3 is 3 / 2 = 1 in whole pixels. Drawn at (10, 10), A therefore
    // covers 9 to 11 both ways and its solid centre lies on (10, 10) itself.
    platform::centre_image_handle(a);
    EXPECT_EQ(platform::image_handle_x(a), 1);
    EXPECT_EQ(platform::image_handle_y(a), 1);
    const overlap_case& c = GetParam();
    EXPECT_EQ(platform::images_overlap(a, 10, 10, 0, b, c.bx, c.by, 0), c.hit) << c.what;
    // Swapping the pictures must not change the answer, so the handle and alpha of A have to count
    // in either place.
    EXPECT_EQ(platform::images_overlap(b, c.bx, c.by, 0, a, 10, 10, 0), c.hit) << c.what << ", swapped";
}

// With A over 9 to 11, B at 11 meets the column of alpha 127, just under the solid limit. The last
// case tells truncation from rounding: 10.7 becomes 10 and hits, where rounding to 11 would miss.
INSTANTIATE_TEST_SUITE_P(pictures, overlaps,
                         testing::Values(overlap_case{"on the centre", 10, 10, true},
                                         overlap_case{"on a transparent corner", 9, 9, false},
                                         overlap_case{"on alpha 127", 11, 10, false},
                                         overlap_case{"outside", 20, 10, false},
                                         overlap_case{"fraction truncated onto the centre", 10.7f, 10.2f, true}));

TEST_F(pictures, positions_far_beyond_any_screen_or_not_numbers_overlap_nothing)
{
    platform::Image dot = bmp(1, 1, {opaque_white}, 0);
    ASSERT_TRUE(dot);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // 3e9 is beyond the largest 32-bit int, 2147483647, and NaN has no integer value at all, so
    // none of these can simply be cast to int. They are tried in x alone, in y alone, and in both
    // for the second picture.
    for (float far : {3e9f, -3e9f, 1e30f, nan, inf, -inf}) {
        EXPECT_FALSE(platform::images_overlap(dot, far, 0, 0, dot, 0, 0, 0)) << far;
        EXPECT_FALSE(platform::images_overlap(dot, 0, far, 0, dot, 0, 0, 0)) << far;
        EXPECT_FALSE(platform::images_overlap(dot, 5, 5, 0, dot, far, far, 0)) << far;
    }
    // Far, yet on each other.
    EXPECT_TRUE(platform::images_overlap(dot, 3e9f, -3e9f, 0, dot, 3e9f, -3e9f, 0));
}

TEST_F(pictures, overlap_uses_the_frame_and_the_handle_of_b)
{
    // Two frames of 2 × 1: frame 0 solid left, frame 1 solid right.
    std::string path = folder.file("strip.bmp");
    fixtures::write_bmp(path, 4, 1, {opaque_white, clear_pixel, clear_pixel, opaque_white});
    // Frame size 2 × 1, first frame 0, two frames, no flags: the row of four splits into white,
    // clear and clear, white.
    platform::Image frames = platform::load_image_frames(path, 2, 1, 0, 2, 0);
    platform::Image dot = bmp(1, 1, {opaque_white}, 0);
    ASSERT_TRUE(frames && dot);
    EXPECT_TRUE(platform::images_overlap(frames, 0, 0, 0, dot, 0, 0, 0));
    EXPECT_FALSE(platform::images_overlap(frames, 0, 0, 1, dot, 0, 0, 0));
    EXPECT_TRUE(platform::images_overlap(frames, 0, 0, 1, dot, 1, 0, 0));
    // The handle is subtracted from the position: 0 - (-1) = 1, the column where frame 1 is solid.
    platform::set_image_handle(dot, -1, 0);  // the dot now lies one pixel right of its position
    EXPECT_TRUE(platform::images_overlap(frames, 0, 0, 1, dot, 0, 0, 0));
    // A frame number past the last one and a null image both count as no overlap.
    EXPECT_FALSE(platform::images_overlap(frames, 0, 0, 5, dot, 0, 0, 0));
    EXPECT_FALSE(platform::images_overlap(nullptr, 0, 0, 0, dot, 0, 0, 0));
}

TEST_F(pictures, frames_are_cut_left_to_right_then_down_from_first)
{
    // A 2 × 2 sheet of 1 × 1 frames: red, green / blue, white. Frames 1..3.
    std::string path = folder.file("sheet.bmp");
    fixtures::write_bmp(path, 2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, opaque_white});
    // Starting at frame 1 skips the red one, so frame 0 of the loaded image is the sheet's green.
    platform::Image img = platform::load_image_frames(path, 1, 1, 1, 3, 0);
    ASSERT_TRUE(img);
    EXPECT_EQ(platform::image_frames(img), 3);
    EXPECT_EQ(platform::image_width(img), 1);
    // Frame f goes to x = f, so a single 3 × 1 read shows the order of all three.
    for (int f = 0; f < 3; ++f)
        platform::draw_image(img, static_cast<float>(f), 0, f);
    EXPECT_EQ(platform::read_back_buffer(0, 0, 3, 1), (std::vector<unsigned>{0xFF00FF00, 0xFF0000FF, opaque_white}));
    // Three frames from number 2 would need 2 to 4, but the sheet ends at 3.
    EXPECT_FALSE(platform::load_image_frames(path, 1, 1, 2, 3, 0)) << "more frames than the sheet holds";
    EXPECT_FALSE(platform::load_image(folder.file("missing.png")));
    EXPECT_EQ(platform::image_width(nullptr), 0);
}

TEST_F(pictures, copy_to_image_takes_the_back_buffer_and_applies_the_mask)
{
    solid_rect(100, 100, 1, 1, 200, 10, 20);
    solid_rect(101, 100, 1, 1, 0, 0, 0);
    // Nearly black, to show that the mask takes only pure black.
    solid_rect(102, 100, 1, 1, 5, 6, 7);
    platform::Image masked = platform::create_image(3, 1, 2, platform::image_default);
    platform::Image plain = platform::create_image(3, 1, 1, 0);
    // The last argument is the frame to fill. Frame 0 of the masked image stays blank for the
    // check below.
    platform::copy_to_image(100, 100, 3, 1, masked, 1);
    platform::copy_to_image(100, 100, 3, 1, plain, 0);

    // Clearing has to wait until both copies are made, since they read the back buffer. The new
    // ground, 0xFF1E3C5A, then shows wherever a picture is transparent.
    platform::set_clear_color(30, 60, 90);
    platform::clear();
    platform::draw_image(masked, 0, 0, 1);
    platform::draw_image(masked, 0, 1, 0);  // still blank: draws nothing
    platform::draw_image(plain, 0, 2, 0);
    EXPECT_EQ(platform::read_back_buffer(0, 0, 3, 1), (std::vector<unsigned>{0xFFC80A14, 0xFF1E3C5A, 0xFF050607}));
    EXPECT_EQ(platform::read_back_buffer(0, 1, 3, 1), (std::vector<unsigned>(3, 0xFF1E3C5A)));
    EXPECT_EQ(platform::read_back_buffer(0, 2, 3, 1), (std::vector<unsigned>{0xFFC80A14, 0xFF000000, 0xFF050607}));
}

TEST_F(pictures, copy_to_image_clips_at_the_back_buffer_edge)
{
    solid_rect(0, 0, 2, 2, 255, 0, 0);
    platform::Image img = platform::create_image(3, 3, 1, 0);
    // Picture pixel (x, y) comes from buffer pixel (x - 1, y - 1), so the red square lands on (1,
    // 1) to (2, 2).
    platform::copy_to_image(-1, -1, 3, 3, img, 0);  // the picture's top row and left column see nothing
    platform::set_clear_color(0, 0, 255);
    platform::clear();
    platform::draw_image(img, 0, 0);
    // Pixels that had no source stay transparent instead of turning black, even without the mask
    // flag.
    EXPECT_EQ(platform::read_back_buffer(0, 0, 3, 1), (std::vector<unsigned>(3, 0xFF0000FF)));
    EXPECT_EQ(platform::read_back_buffer(0, 1, 3, 1), (std::vector<unsigned>{0xFF0000FF, 0xFFFF0000, 0xFFFF0000}));
}

TEST_F(pictures, pixmaps_read_pixels_and_draw_them_back)
{
    solid_rect(10, 10, 2, 1, 1, 2, 3);
    platform::Pixmap pix = platform::copy_to_pixmap(10, 10, 2, 2);
    ASSERT_TRUE(pix);
    EXPECT_EQ(platform::pixmap_width(pix), 2);
    EXPECT_EQ(platform::pixmap_pixel(pix, 1, 0), 0xFF010203u);
    // Row 1 was never painted, so it holds the buffer's opaque black. Outside the pixmap the
    // answer is 0, whose alpha of 0 tells it apart from that black.
    EXPECT_EQ(platform::pixmap_pixel(pix, 0, 1), 0xFF000000u);
    EXPECT_EQ(platform::pixmap_pixel(pix, 2, 0), 0u);
    EXPECT_EQ(platform::pixmap_pixel(pix, -1, 0), 0u);

    platform::set_color(0, 0, 0);  // draw_pixmap is untinted
    platform::set_blend(platform::blend_alpha);
    platform::set_alpha(0.1f);  // and opaque
    platform::draw_pixmap(pix, 50, 50);
    EXPECT_EQ(platform::read_back_buffer(50, 50, 1, 1)[0], 0xFF010203u);

    // A refill is seen by the next draw.
    solid_rect(10, 10, 1, 1, 9, 9, 9);
    // The pixmap keeps its 2 × 2 size and only the corner to read from is given. It has been drawn
    // once already, so pixels kept from that draw would show up here as the old colour.
    platform::refill_pixmap(pix, 10, 10);
    EXPECT_EQ(platform::pixmap_pixel(pix, 0, 0), 0xFF090909u);
    platform::draw_pixmap(pix, 50, 50);
    EXPECT_EQ(platform::read_back_buffer(50, 50, 1, 1)[0], 0xFF090909u);
}

TEST_F(pictures, loaded_pixmap_keeps_the_files_alpha)
{
    std::string path = folder.file("pal.bmp");
    // Two different alphas, so a loader that forced pixels opaque or scaled colours by alpha would
    // be noticed.
    fixtures::write_bmp(path, 2, 1, {0x80102030, 0xFF405060});
    platform::Pixmap pix = platform::load_pixmap(path);
    ASSERT_TRUE(pix);
    EXPECT_EQ(platform::pixmap_pixel(pix, 0, 0), 0x80102030u);
    EXPECT_EQ(platform::pixmap_pixel(pix, 1, 0), 0xFF405060u);
    EXPECT_FALSE(platform::load_pixmap(folder.file("missing.bmp")));
}

TEST_F(pictures, handles_survive_a_restart_of_the_platform)
{
    platform::Image img = bmp(1, 1, {0xFF336699}, 0);
    platform::Pixmap pix = platform::copy_to_pixmap(0, 0, 1, 1);
    // Draws once before the stop, so the draw after the restart cannot rely on anything prepared
    // for the first run.
    platform::draw_image(img, 0, 0);
    platform::stop_platform();
    platform::start_platform(platform::run_mode::simulation);
    platform::draw_image(img, 5, 5);
    platform::draw_pixmap(pix, 6, 5);
    EXPECT_EQ(platform::read_back_buffer(5, 5, 2, 1), (std::vector<unsigned>{0xFF336699, 0xFF000000}));
}

}  // namespace
