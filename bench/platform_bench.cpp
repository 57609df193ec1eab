// Costs of the platform's basic drawing in one run, to compare as ratios: an opaque full-screen
// copy with a present, the same copy alpha-blended, and a cached line of text.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/system.h"

namespace {

void start()
{
    if (!platform::platform_started()) platform::start_platform(platform::run_mode::simulation);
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

void opaque_copy_and_present(benchmark::State& state)
{
    start();
    platform::Image img = full_screen_picture();
    platform::set_blend(platform::blend_mask);
    platform::set_alpha(1);
    for (auto _ : state) {
        platform::draw_image(img, 0, 0);
        platform::present();
    }
}
BENCHMARK(opaque_copy_and_present);

void alpha_blended_copy(benchmark::State& state)
{
    start();
    platform::Image img = full_screen_picture();
    platform::set_blend(platform::blend_alpha);
    platform::set_alpha(0.5f);
    for (auto _ : state) {
        platform::draw_image(img, 0, 0);
        // Reading one pixel back makes the renderer finish the copy inside the timing.
        benchmark::DoNotOptimize(platform::read_back_buffer(0, 0, 1, 1));
    }
    platform::set_alpha(1);
}
BENCHMARK(alpha_blended_copy);

void cached_text(benchmark::State& state)
{
    start();
    std::string face = std::string(LHDEMO_GAME_DIR) + "/fonts/Arial.ttf";
    if (!std::filesystem::exists(face)) face = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    platform::Font font = platform::load_font(face, 24);
    if (!font) {
        state.SkipWithError("no font to draw with");
        return;
    }
    platform::set_font(font);
    platform::set_blend(platform::blend_alpha);
    for (auto _ : state) {
        platform::draw_text("Twenty characters ok", 100, 100);
        benchmark::DoNotOptimize(platform::read_back_buffer(100, 100, 1, 1));
    }
}
BENCHMARK(cached_text);

} // namespace

BENCHMARK_MAIN();
