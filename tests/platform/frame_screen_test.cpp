// Frames only when they change: a frame like the one on the display is not drawn or shown again,
// one that differs is drawn only where it differs, and none of it shows in the pixels.
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "platform/fixtures.h"
#include "platform/input/events.h"
#include "platform/pictures/image.h"
#include "platform/pictures/pixmap.h"
#include "platform/testing/hooks.h"

namespace {

const char* const face_path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Boils the 1024 × 768 pixels, about 3 MB, down to one number, so a run can keep a value for each
// frame instead of the frame itself. The alpha bytes are hashed too.
size_t frame_hash()
{
    const std::vector<unsigned> px = platform::read_back_buffer(0, 0, 1024, 768);
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(px.data()), px.size() * sizeof(unsigned)));
}

// A full-screen opaque picture of coloured stripes.
platform::Image backdrop()
{
    // Painted on the back buffer itself and then copied off it. The 32 stripes of 32 pixels fill
    // the width of 1024; the last one gets red 248, green 7 and blue 1147 % 256 = 123.
    platform::set_blend(platform::blend_solid);
    for (int i = 0; i < 32; ++i) {
        platform::set_color(i * 8, 255 - i * 8, (i * 37) % 256);
        platform::fill_rect(i * 32, 0, 32, 768);
    }
    platform::Image img = platform::create_image(1024, 768, 1, 0);
    platform::copy_to_image(0, 0, 1024, 768, img, 0);
    platform::set_color(255, 255, 255);
    platform::set_blend(platform::blend_mask);
    return img;
}

// A disc with a soft rim and a hard hole, over stripes of colour: opaque, half see-through and
// see-through pixels in bands, as a jigsaw piece or a glow has them.
platform::Image disc(const fixtures::temp_folder& folder, const std::string& name, int size)
{
    std::vector<uint32_t> px(static_cast<size_t>(size * size));
    // The centre lies between pixels for an even size: 59.5 for 120, which keeps the disc
    // symmetrical.
    const float c = (size - 1) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x - c, y - c);
            const float rim = c - d;
            // Alpha climbs from 0 at the edge to 255 six pixels further in: a pixel 3 inside gets
            // 3 / 6 * 255, cut to 127. The hole has a radius of an eighth of the size, 15 for 120,
            // and no soft edge.
            uint32_t a = rim <= 0 ? 0 : rim >= 6 ? 255 : static_cast<uint32_t>(rim / 6 * 255);
            if (d < size / 8.0f)
                a = 0;
            const uint32_t rgb = (static_cast<uint32_t>(x * 5) & 0xFF) << 16 |
                                 (static_cast<uint32_t>(y * 3) & 0xFF) << 8 | 0x40;
            px[static_cast<size_t>(y * size + x)] = a << 24 | rgb;
        }
    const std::string path = folder.file(name + ".bmp");
    fixtures::write_bmp(path, size, size, px);
    return platform::load_image(path, 0);
}

// One scene: pictures made once, then frame k drawn from them.
struct scene_case {
    const char* name;
    // Must give the same drawing for the same k each time, starting from k = 0, because a scene is
    // run twice and the two runs are compared frame by frame.
    std::function<void(int k)> draw;
};

// On the software renderer and, where EGL works, on the OpenGL one headless.
class frames : public fixtures::on_each_renderer {
protected:
    fixtures::temp_folder folder;
    platform::Image back, piece, glow;
    platform::Font font;

    void SetUp() override
    {
        on_each_renderer::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before anything is drawn.
        if (IsSkipped())
            return;
        back = backdrop();
        piece = disc(folder, "piece", 120);
        glow = disc(folder, "glow", 300);
        // Without the file the font stays empty and the text in the scenes draws nothing; all the
        // other shapes are still compared.
        if (std::filesystem::exists(face_path))
            font = platform::load_font(face_path, 40);
        platform::set_font(font);
    }

    // Hashes of the back buffer after each of `count` frames of the scene, drawn as the platform
    // does, or each drawn whole by the plain way (no frame left undrawn, no shortcut taken).
    std::vector<size_t> run(const scene_case& s, int count, bool whole)
    {
        // The switch outlives this call, so it is turned on again before returning, for runs and
        // tests that follow.
        platform::set_drawing_shortcuts(!whole);
        std::vector<size_t> hashes;
        for (int k = 0; k < count; ++k) {
            // Needed before each frame, not once, or a frame like the one before could be left
            // undrawn in the run that serves as the yardstick.
            if (whole)
                platform::force_full_redraw();
            s.draw(k);
            platform::present();
            hashes.push_back(frame_hash());
        }
        platform::set_drawing_shortcuts(true);
        return hashes;
    }

    // Blend, alpha, colour and scale carry over from one frame to the next, so a scene that
    // changes them ends by coming here. The clear colour is not touched; scenes that clear set
    // their own.
    void reset_state()
    {
        platform::set_blend(platform::blend_mask);
        platform::set_alpha(1);
        platform::set_color(255, 255, 255);
        platform::set_scale(1, 1);
    }

    // The functions hold this fixture's pictures through its pointer and must not outlive it.
    // Other tests pick scenes by their place in the list, 0 and 3, so new ones belong at the end.
    std::vector<scene_case> scenes()
    {
        return {
            {"a piece carried over the backdrop, its shadow under it",
             [this](int k) {
                 platform::draw_image(back, 0, 0);
                 platform::set_blend(platform::blend_alpha);
                 for (int i = 0; i < 6; ++i)
                     platform::draw_image(piece, 100.0f + i * 90, 200.0f + i * 30);
                 platform::set_color(0, 0, 0);
                 platform::set_alpha(0.2f);
                 // The shadow goes down first, 10 right of and 10 below the piece: for k = 3 it is
                 // at (331, 260) and the piece at (321, 250). Both move every frame while the six
                 // pieces under them stay.
                 platform::draw_image(piece, 310.0f + k * 7, 260.0f + (k % 3) * 11);
                 reset_state();
                 platform::set_blend(platform::blend_alpha);
                 platform::draw_image(piece, 300.0f + k * 7, 250.0f + (k % 3) * 11);
                 reset_state();
             }},
            {"pieces bursting apart at fractional places over a clear",
             [this](int k) {
                 platform::set_clear_color(20, 219, 255);
                 platform::clear();
                 platform::set_blend(platform::blend_alpha);
                 for (int i = 0; i < 8; ++i) {
                     // All eight start on one spot at k = 0 and drift apart by fractions of a
                     // pixel. For k = 1 the first is at 400 - 4 * 0.37 * 9 = 386.68 and 300 - 0.53
                     // * 7 = 296.29, so the edges of the changed area have to be rounded outwards
                     // to cover it.
                     const float x = 400 + (i - 4) * 0.37f * k * 9, y = 300 + (i % 3 - 1) * 0.53f * k * 7;
                     platform::set_color(0, 0, 0);
                     platform::set_alpha(0.2f);
                     platform::draw_image(piece, x + 10, y + 10);
                     platform::set_color(255, 255, 255);
                     platform::set_alpha(1);
                     platform::draw_image(piece, x, y);
                 }
                 reset_state();
             }},
            {"a glow fading in, tinted, added and multiplied",
             [this](int k) {
                 platform::draw_image(back, 0, 0);
                 platform::set_blend(platform::blend_alpha);
                 // Rises from 0.1 to 0.73 over ten frames and then drops back, so frames 10 and 11
                 // repeat frames 0 and 1.
                 platform::set_alpha(0.1f + 0.07f * (k % 10));
                 platform::set_color(255, 200, 100);
                 platform::draw_image(glow, 200, 100);
                 platform::set_blend(platform::blend_additive);
                 platform::draw_image(glow, 600, 300);
                 platform::set_blend(platform::blend_multiply);
                 platform::draw_image(piece, 50, 500);
                 platform::set_blend(platform::blend_mask);
                 platform::draw_image(glow, 700, 10);
                 reset_state();
             }},
            {"shadowed text, a status box and outlines; the pointer moves",
             [this](int k) {
                 platform::draw_image(back, 0, 0);
                 platform::set_blend(platform::blend_alpha);
                 for (int n = 1; n <= 16; ++n) {
                     const std::string t = std::to_string(n);
                     // Four columns of 256 by four rows of 192: the number 6 stands at x = 30 + 1
                     // * 256 = 286 and y = 30 + 1 * 192 = 222.
                     const int x = 30 + (n - 1) % 4 * 256, y = 30 + (n - 1) / 4 * 192;
                     platform::set_color(8, 8, 8);
                     platform::set_alpha(0.5f);
                     platform::draw_text(t, x + 2, y + 2);
                     platform::set_color(255, 255, 255);
                     platform::set_alpha(0.3f);
                     platform::draw_text(t, x, y);
                     platform::set_alpha(1);
                     platform::draw_line(x, y, x + 253, y);
                     platform::draw_line(x + 253, y, x + 253, y + 189);
                 }
                 // The box is there for two frames and gone for two, so the text and lines it
                 // covered have to come back when it goes.
                 if (k % 4 < 2) {
                     platform::set_alpha(0.5f);
                     platform::set_color(64, 64, 255);
                     platform::fill_rect(400, 350, 220, 60);
                     platform::set_alpha(1);
                     platform::set_color(255, 255, 192);
                     platform::draw_text("please wait", 420, 360);
                 }
                 reset_state();
                 platform::draw_image(piece, 500.0f + (k % 5) * 40, 100.0f + (k % 2) * 300);
             }},
            {"a picture flying and shrinking, mirrored, and a slanting line",
             [this](int k) {
                 platform::draw_image(back, 0, 0);
                 // Shrinks to 1 - 0.06 * 11 = 0.34 in the last of 12 frames. A run of more than 17
                 // frames would take the scale below 0 and mirror the picture.
                 platform::set_scale(1 - 0.06f * k, 1 - 0.06f * k);
                 platform::draw_image(glow, 100.0f + 13.3f * k, 500.0f - 17.1f * k);
                 platform::set_scale(-1, 1);
                 platform::draw_image(piece, 600, 400);
                 platform::set_scale(1, 1);
                 platform::set_color(255, 0, 0);
                 platform::draw_line(10, 10 + k, 900, 700 - 3 * k);
                 reset_state();
             }},
            {"frames with no backdrop, each on top of the last",
             [this](int k) {
                 // Later frames build on whatever the back buffer holds, so a single wrong pixel
                 // would be carried into the frames after it. Drawing the backdrop at k = 0 gives
                 // both runs the same start.
                 if (k == 0)
                     platform::draw_image(back, 0, 0);
                 platform::set_blend(platform::blend_alpha);
                 platform::set_alpha(0.5f);
                 platform::set_color(0, 255, 255);
                 if (k % 3 != 2)
                     platform::fill_rect(300, 300, 200 + 10 * k, 80);
                 platform::draw_image(piece, 300, 300);
                 reset_state();
             }},
            {"a canvas kept in a pixmap, drawn on and read back every other frame",
             [this](int k) {
                 // Static because the canvas has to last from frame to frame. It is shared by
                 // every run of this scene, so k = 0 drops the one left by the run before.
                 static platform::Pixmap canvas;
                 if (k == 0)
                     canvas = nullptr;
                 platform::set_clear_color(0, 0, 0);
                 platform::clear();
                 if (!canvas)
                     canvas = platform::copy_to_pixmap(100, 50, 400, 400);
                 if (k % 2 == 0) {
                     platform::draw_pixmap(canvas, 100, 50);
                     platform::set_blend(platform::blend_alpha);
                     platform::set_color(40 * k % 256, 255, 100);
                     platform::draw_image(piece, 120.0f + 25 * k, 80.0f + 19 * k);
                     platform::set_alpha(0.5f);
                     platform::fill_rect(130 + 10 * k, 300, 40, 40);
                     reset_state();
                     // The copy is taken in the middle of a frame, so the drawing before it must
                     // have reached the pixels by now. The clear that follows wipes the work area,
                     // and only the canvas at (300, 200) is left to see. The odd frame after it
                     // shows the same picture.
                     platform::refill_pixmap(canvas, 100, 50);
                     platform::clear();
                 }
                 platform::draw_pixmap(canvas, 300, 200);
             }},
        };
    }
};

TEST_P(frames, drawn_only_where_they_differ_give_the_pixels_of_frames_drawn_whole)
{
    for (const scene_case& s : scenes()) {
        // The same 12 frames, first with the shortcuts and then without; the second run is the
        // truth the first is held to.
        const std::vector<size_t> as_drawn = run(s, 12, false);
        const std::vector<size_t> whole = run(s, 12, true);
        for (size_t k = 0; k < whole.size(); ++k)
            EXPECT_EQ(as_drawn[k], whole[k]) << s.name << ", frame " << k;
    }
}

// The window is shown only where a frame changed: after every frame of every scene it shows
// the frame whole, on the software renderer (the OpenGL one shows each frame whole).
TEST_P(frames, the_window_shows_each_frame_whole_though_shown_only_where_it_changed)
{
    if (platform::read_shown_frame().empty())
        GTEST_SKIP() << "the window is not shown the frame one to one here";
    for (const scene_case& s : scenes())
        for (int k = 0; k < 12; ++k) {
            s.draw(k);
            platform::present();
            std::vector<unsigned> frame = platform::read_back_buffer(0, 0, 1024, 768);
            // Colours alone are to be compared, so the alpha of the back buffer is filled up to
            // match the opaque pixels expected from the window.
            for (unsigned& p : frame)
                p |= 0xFF000000u;
            // Compared with == inside ASSERT_TRUE so that a failure prints the scene and frame,
            // not the contents of two vectors of 786432 pixels.
            ASSERT_TRUE(platform::read_shown_frame() == frame) << s.name << ", frame " << k;
        }
}

TEST_P(frames, a_frame_like_the_one_shown_is_neither_drawn_nor_shown_again)
{
    const scene_case s = scenes()[0];
    // Puts the frame on the display before the counters are read, so that the five repeats below
    // are measured against it.
    s.draw(3);
    platform::present();
    const long shown = platform::shown_frames(), presented = platform::presented_frames();
    for (int i = 0; i < 5; ++i) {
        s.draw(3);
        platform::present();
    }
    EXPECT_EQ(platform::shown_frames(), shown);
    EXPECT_EQ(platform::presented_frames(), presented + 5) << "the game's own count goes on";
    s.draw(4);
    platform::present();
    EXPECT_EQ(platform::shown_frames(), shown + 1);
    // A frame that draws nothing leaves the back buffer as it was: nothing to show.
    platform::present();
    EXPECT_EQ(platform::shown_frames(), shown + 1);
}

TEST_P(frames, drawing_over_the_last_frame_is_shown_again_unless_it_would_change_nothing)
{
    const std::string path = folder.file("cross.bmp");
    std::vector<uint32_t> px(16 * 16);
    // Row 8 and column 8 are opaque orange and the rest fully see-through. With no alpha in
    // between, blending the cross over itself gives the same pixels again.
    for (int i = 0; i < 16 * 16; ++i)
        px[static_cast<size_t>(i)] = (i / 16 == 8 || i % 16 == 8) ? 0xFFFF8000u : 0;
    fixtures::write_bmp(path, 16, 16, px);
    const platform::Image cross = platform::load_image(path, 0);
    ASSERT_TRUE(cross);
    platform::draw_image(back, 0, 0);
    platform::present();
    // Draws on top of the last frame without a backdrop or a clear, and returns how many frames
    // have been shown so far.
    auto over_it = [&](const platform::Image& img, float x) {
        platform::set_blend(platform::blend_alpha);
        platform::draw_image(img, x, 100);
        platform::present();
        reset_state();
        return platform::shown_frames();
    };
    const long shown = over_it(cross, 100);
    EXPECT_EQ(over_it(cross, 100), shown) << "an opaque cross again on itself";
    EXPECT_EQ(over_it(cross, 120), shown + 1) << "moved";
    EXPECT_EQ(over_it(piece, 300), shown + 2);
    // The rim pixels of the piece are partly see-through, so the same draw at the same place still
    // changes them and has to be shown.
    EXPECT_EQ(over_it(piece, 300), shown + 3) << "a soft edge darkens with every draw";
}

TEST_P(frames, what_the_window_lost_is_shown_again)
{
    const scene_case s = scenes()[3];
    auto still_frame = [&] {
        s.draw(1);
        platform::present();
        return platform::shown_frames();
    };
    const long before = still_frame();
    EXPECT_EQ(still_frame(), before);

    platform::sim_expose_window();
    platform::event e;
    // Empties the queue so that the exposure has been taken in before the next frame is drawn.
    while (platform::poll_event(e)) {}
    EXPECT_EQ(still_frame(), before + 1) << "exposed";

    ASSERT_TRUE(platform::open_display(800, 600, 0, 60));
    // The new window has shown nothing yet, so even an unchanged frame goes out once; the repeat
    // after it does not.
    EXPECT_EQ(still_frame(), before + 2) << "reopened as another window";
    EXPECT_EQ(still_frame(), before + 2);
}

TEST_P(frames, rewritten_pixels_show_in_the_next_frame_drawn_alike)
{
    platform::Image card = platform::create_image(50, 50, 1, 0);
    platform::Pixmap canvas = platform::copy_to_pixmap(0, 0, 50, 50);
    // The pictures and their places are the same each time and only their contents change, so
    // comparing the draw calls alone would miss the difference.
    auto frame = [&] {
        platform::set_color(255, 255, 255);
        platform::set_clear_color(0, 0, 0);
        platform::clear();
        platform::draw_image(card, 100, 100);
        platform::draw_pixmap(canvas, 200, 100);
        platform::present();
    };
    frame();
    const long shown = platform::shown_frames();
    platform::set_blend(platform::blend_solid);
    platform::set_color(10, 20, 30);
    platform::fill_rect(0, 0, 50, 50);
    // The patch painted at (0, 0) is only the source of the copy: the frame that follows clears it
    // away, so the change that counts is inside the card.
    platform::copy_to_image(0, 0, 50, 50, card, 0);
    frame();
    EXPECT_EQ(platform::shown_frames(), shown + 1) << "a picture rewritten";
    // (120, 120) lies inside the card, which covers 100 to 149 both ways; 10, 20, 30 are 0A, 14,
    // 1E in hex.
    EXPECT_EQ(platform::read_back_buffer(120, 120, 1, 1)[0], 0xFF0A141Eu);

    platform::set_color(200, 100, 50);
    platform::fill_rect(0, 0, 50, 50);
    platform::refill_pixmap(canvas, 0, 0);
    frame();
    EXPECT_EQ(platform::shown_frames(), shown + 2) << "a pixmap rewritten";
    EXPECT_EQ(platform::read_back_buffer(220, 120, 1, 1)[0], 0xFFC86432u);
    EXPECT_EQ(platform::pixmap_pixel(canvas, 5, 5), 0xFFC86432u);
}

TEST_P(frames, a_shot_after_frames_left_undrawn_is_the_frame_shown)
{
    const scene_case s = scenes()[3];
    // The reference is drawn in full, so it does not rest on the shortcuts that the shot is
    // checked against.
    platform::force_full_redraw();
    s.draw(2);
    platform::present();
    const std::vector<unsigned> shown = platform::read_back_buffer(0, 0, 1024, 768);
    // These repeats match the frame shown and are left undrawn; the shot that follows must still
    // hold the whole picture.
    for (int i = 0; i < 3; ++i) {
        s.draw(2);
        platform::present();
    }
    const std::string file = folder.file("shot.png");
    ASSERT_TRUE(platform::save_screenshot(file));
    platform::Image shot = platform::load_image(file, 0);
    ASSERT_TRUE(shot);
    // The shot is loaded and drawn back over the whole screen, so that file and frame can be
    // compared pixel by pixel in the same format.
    platform::force_full_redraw();
    platform::draw_image(shot, 0, 0);
    platform::present();
    EXPECT_TRUE(platform::read_back_buffer(0, 0, 1024, 768) == shown);
}

// The fixture's SetUp compares these strings to choose the drivers, and they also become part of
// the test names. A value other than "offscreen" would run just as "dummy" does.
INSTANTIATE_TEST_SUITE_P(renderers, frames, testing::Values("dummy", "offscreen"), fixtures::renderer_case_name);

}  // namespace
