// The platform's basic drawing in one run, as ratios: one opaque full-screen copy, the same copy
// put on the display (the frame floor), the copy alpha-blended, a cached line of text, and a
// present of a frame identical to the one on the display.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "platform/pictures/image.h"
#include "platform/system/system.h"
#include "support/ratios.h"

namespace {

void start()
{
    if (!platform::platform_started())
        platform::start_platform(platform::run_mode::simulation);
}

// A full-screen picture with some detail in it, made from the back buffer.
platform::Image full_screen_picture()
{
    platform::set_blend(platform::blend_solid);
    for (int i = 0; i < 32; ++i) {
        platform::set_color(i * 8, 255 - i * 8, (i * 37) % 256);
        platform::fill_rect(i * 32, 0, 32, 768);
    }
    platform::Image img = platform::create_image(1024, 768, 1, 0);
    platform::copy_to_image(0, 0, 1024, 768, img, 0);
    platform::set_color(255, 255, 255);
    return img;
}

// Reading one pixel back makes the renderer finish what was drawn inside the timing.
void finish_drawing() { benchmark::DoNotOptimize(platform::read_back_buffer(0, 0, 1, 1)); }

void opaque_copy(benchmark::State& state)
{
    start();
    platform::Image img = full_screen_picture();
    platform::set_blend(platform::blend_mask);
    for (auto _ : state) {
        platform::draw_image(img, 0, 0);
        finish_drawing();
    }
}
BENCHMARK(opaque_copy);

void frame_floor(benchmark::State& state)
{
    start();
    platform::Image img = full_screen_picture();
    platform::set_blend(platform::blend_mask);
    for (auto _ : state) {
        platform::force_full_redraw();
        platform::draw_image(img, 0, 0);
        platform::present();
    }
}
BENCHMARK(frame_floor);

void unchanged_present(benchmark::State& state)
{
    start();
    platform::Image img = full_screen_picture();
    platform::set_blend(platform::blend_mask);
    for (auto _ : state) {
        platform::draw_image(img, 0, 0);
        platform::present();
    }
}
BENCHMARK(unchanged_present);

void alpha_blended_copy(benchmark::State& state)
{
    start();
    platform::Image img = full_screen_picture();
    platform::set_blend(platform::blend_alpha);
    platform::set_alpha(0.5f);
    for (auto _ : state) {
        platform::draw_image(img, 0, 0);
        finish_drawing();
    }
    platform::set_alpha(1);
}
BENCHMARK(alpha_blended_copy);

void cached_text(benchmark::State& state)
{
    start();
    std::string face = std::string(LHDEMO_GAME_DIR) + "/fonts/Arial.ttf";
    if (!std::filesystem::exists(face))
        face = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    platform::Font font = platform::load_font(face, 24);
    if (!font) {
        state.SkipWithError("no font to draw with");
        return;
    }
    platform::set_font(font);
    platform::set_blend(platform::blend_alpha);
    for (auto _ : state) {
        platform::draw_text("Twenty characters ok", 100, 100);
        finish_drawing();
    }
}
BENCHMARK(cached_text);

}  // namespace

int main(int argc, char** argv)
{
    add_ratio("copy put on the display (frame floor)", "frame_floor", "opaque_copy", "opaque copies");
    add_ratio("present of an unchanged frame", "unchanged_present", "opaque_copy", "opaque copies");
    add_ratio("alpha-blended copy", "alpha_blended_copy", "opaque_copy", "opaque copies");
    add_ratio("cached line of text", "cached_text", "opaque_copy", "opaque copies");
    return run_benchmarks(argc, argv);
}
