#include "harness.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/game_parts.h"
#include "core/helpers.h"
#include "core/main_loop.h"
#include "core/startup.h"
#include "core/state.h"
#include "core/world_records.h"
#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "platform/input/events.h"
#include "platform/sound/audio.h"
#include "platform/system/system.h"
#include "presentation/sound.h"
#include "screens/game_parts.h"
#include "support/content_copy.h"
#include "support/game/reset_state.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

constexpr int screen_width = 1024, screen_height = 768;
constexpr unsigned escape_every = 50;

bool started = false;
game_snapshot at_start;  // just after start_game
game_snapshot warm;      // what reset_game goes back to
std::string own_folder;  // everything this process writes, in memory
std::string saves;

}  // namespace

void start_game()
{
    if (started)
        return;
    started = true;
    const fs::path memory = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    own_folder = (memory / ("lhdemo-fuzz-" + std::to_string(::getpid()))).string() + "/";
    fs::remove_all(own_folder);
    saves = own_folder + "saves/";
    fs::create_directories(saves);
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(own_folder, ec);
    });

    platform::start_platform(platform::run_mode::simulation);
    app.data_dir = std::string(LHDEMO_GAME_DIR) + "/";
    app.save_dir = saves;
    set_game_parts(lhdemo_parts());
    load_shared_pictures();
    load_content_tables();
    platform::set_font(app.font_arial24);
    // A blocking sequence (the quit question above all) waits for input that a target does not
    // script: now and then it gets an Escape, which answers the question, otherwise time passes.
    platform::sim_set_input_source([] {
        static unsigned asked = 0;
        if (++asked % escape_every == 0)
            platform::sim_push_event({platform::event_kind::key_down, platform::key_escape, 0});
    });
    at_start = take_game_snapshot();
    warm = at_start;
}

void keep_warm()
{
    start_game();
    const Image background = app.background_image;
    warm = take_game_snapshot();
    warm.app = at_start.app;
    warm.app.background_image = background;
    warm.world = at_start.world;
}

void reset_game()
{
    start_game();
    // The frame drawn by the last input: presenting it lets the renderer drop its queued work.
    platform::present();
    // Sounds the last input left playing (the sea loops for ever) would pile up, one per input.
    for (platform::Channel ch : {sound.effect_channel, sound.music_channel, sound.waves_channel})
        platform::stop_channel(ch);
    platform::clear_audio_log();
    restore_game_snapshot(warm);
    platform::set_blend(platform::blend_mask);
    platform::set_color(255, 255, 255);
    platform::set_alpha(1);
    platform::set_font(app.font_arial24);
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(saves, ec))
        fs::remove_all(entry.path(), ec);
}

const std::string& save_dir() { return saves; }

std::string data_file_of_own(const std::string& relative)
{
    const std::string data = own_folder + "data/";
    static std::string mirrored;
    if (mirrored != relative) {
        content_with_own_file(LHDEMO_GAME_DIR, data, relative);
        mirrored = relative;
    }
    app.data_dir = data;
    return data + relative;
}

void write_file(const std::string& path, const uint8_t* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

bool run_game(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const platform::program_exit& e) {
        // Quitting (0) or the game's own fatal error (3); nothing else ends it.
        require(e.status == 0 || e.status == exit_fatal, "the game ended with a status other than quit or fatal");
        // fatal_error reopened the display as its small window.
        platform::open_display(screen_width, screen_height, 0, 60);
        return false;
    }
}

void pass_at(int x, int y, bool left, bool right)
{
    platform::sim_move_pointer(x, y);
    platform::event drained;
    while (platform::poll_event(drained)) {}
    app.mouse_x = std::clamp(x, 0, screen_width - 1);
    app.mouse_y = std::clamp(y, 0, screen_height - 1);
    app.left_click = left ? 1 : 0;
    app.right_click = right ? 1 : 0;
    dispatch_screen(app.screen);
    app.left_click = 0;
    app.right_click = 0;
}

void require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken invariant: %s\n", what);
    std::abort();
}

}  // namespace fuzz
