// The cost of one blank pass of the main loop against one full-screen picture copy, same run.
#include <benchmark/benchmark.h>

#include "core/game_parts.h"
#include "core/main_loop.h"
#include "core/startup.h"
#include "core/state.h"
#include "core/world_records.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/system.h"
#include "screens/game_parts.h"

namespace {

void start_game()
{
    // Google Benchmark may call a benchmark function several times while it settles the iteration
    // count, and both benchmarks call this, so the setup has to happen only once per process.
    if (platform::platform_started())
        return;
    platform::start_platform(platform::run_mode::simulation);
    app.data_dir = std::string(LHDEMO_GAME_DIR) + "/";
    set_game_parts(lhdemo_parts());
    load_shared_pictures();
    load_content_tables();
    app.screen = "nowhere";
}

void blank_pass(benchmark::State& state)
{
    start_game();
    for (auto _ : state)
        run_pass();
}
BENCHMARK(blank_pass);

void full_screen_copy(benchmark::State& state)
{
    // Has to come before the load, because it starts the platform and fills in app.data_dir; being
    // outside the loop, neither step is timed.
    start_game();
    const platform::Image picture = platform::load_image(app.data_dir + "images/title/bgd.png", 0);
    for (auto _ : state)
        platform::draw_image(picture, 0, 0);
    platform::clear();
}
BENCHMARK(full_screen_copy);

} // namespace

BENCHMARK_MAIN();
