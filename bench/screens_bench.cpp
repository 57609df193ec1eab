// Passes of the screens against one full-screen picture copy, and a scene change against a
// plain load of the same picture, all in one run.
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
#include "screens/intro.h"
#include "presentation/page_screens.h"
#include "screens/title_icons.h"
#include "world/scene_model.h"

namespace {

void start_game()
{
    if (platform::platform_started())
        return;
    platform::start_platform(platform::run_mode::simulation);
    app.data_dir = std::string(LHDEMO_GAME_DIR) + "/";
    app.save_dir = "/tmp/";
    app.sound_option = 0;
    app.music_option = 0;
    set_game_parts(lhdemo_parts());
    load_shared_pictures();
    load_content_tables();
    app.player_icon.name = "Quarm";
    app.player_icon.img = platform::load_image(app.data_dir + "images/icons/small/Quarm.png");
    app.player_icon.y1 = 768 - platform::image_height(app.player_icon.img) - 10;
}

void full_screen_copy(benchmark::State& state)
{
    start_game();
    const platform::Image picture = platform::load_image(app.data_dir + "scene/33.jpg", 0);
    for (auto _ : state)
        platform::draw_image(picture, 0, 0);
}
BENCHMARK(full_screen_copy);

void plain_scene_load(benchmark::State& state)
{
    start_game();
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::load_image(app.data_dir + "scene/34.jpg", 0));
}
BENCHMARK(plain_scene_load);

void scene_change(benchmark::State& state)
{
    start_game();
    app.screen = "scene";
    for (auto _ : state)
        go_to_scene(34);
}
BENCHMARK(scene_change);

// One pass of the named screen, set up as a player would find it.
void screen_pass(benchmark::State& state, const char* screen, void (*prepare)())
{
    start_game();
    go_to_scene(33);
    app.screen = screen;
    prepare();
    run_pass();  // the first pass loads what the screen needs
    for (auto _ : state) {
        app.screen = screen;
        run_pass();
    }
}

void nothing() {}
void title_shown() { title_icons.title_state = 0; }
void icons_waiting() { title_icons.icon_state = 1; }
void intro_page_one() { intro.intro_page = 1; }
void mancala_help() { app.game_name = "mancala"; }
void hexagon_notes() { app.puzzle_name = "hexagon2"; }

BENCHMARK_CAPTURE(screen_pass, title, "title", title_shown);
BENCHMARK_CAPTURE(screen_pass, icons, "icons", icons_waiting);
BENCHMARK_CAPTURE(screen_pass, scene, "scene", nothing);
BENCHMARK_CAPTURE(screen_pass, menu, "menu", nothing);
BENCHMARK_CAPTURE(screen_pass, options, "options", nothing);
BENCHMARK_CAPTURE(screen_pass, intro, "intro", intro_page_one);
BENCHMARK_CAPTURE(screen_pass, how_to_play, "how_to_play", mancala_help);
BENCHMARK_CAPTURE(screen_pass, puzzle_notes, "puzzle_notes", hexagon_notes);

} // namespace

BENCHMARK_MAIN();
