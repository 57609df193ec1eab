// Everything a player sees, each pass against the frame floor measured in the same run: one
// opaque full-screen picture copy put on the display, itself set against a bare SDL program's copy
// and show. Every screen is measured three ways:
//   pass     the pass as it comes (animated screens change every pass; still ones do not)
//   pointer  a pass in which only the pointer moved (still screens)
//   redraw   a pass whose whole frame is drawn and shown again, as after the window was exposed
// and a pass in which nothing changed is set against one opaque copy. A scene change is set
// against a bare decode of its JPEG. The animations are measured full screen at 1920 x 1080 and
// 3840 x 2160 too (the frame scaled on the CPU, as on a machine without a GPU driver), against a
// bare SDL program's scaled copy and show of the same size.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/main_loop.h"
#include "core/quit.h"
#include "core/state.h"
#include "core/world_records.h"
#include "games/hexagon/hexagon_screen.h"
#include "games/hexagon/hexagon_state.h"
#include "games/mancala/ball_board.h"
#include "games/mancala/ball_motion.h"
#include "games/mancala/mancala_state.h"
#include "games/mancala/turn_flow.h"
#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/input/events.h"
#include "platform/pictures/image.h"
#include "platform/system/clock.h"
#include "platform/system/system.h"
#include "presentation/flight.h"
#include "presentation/page_screens.h"
#include "screens/intro.h"
#include "screens/reward.h"
#include "screens/title_icons.h"
#include "support/bench_game.h"
#include "support/ratios.h"
#include "world/scene_model.h"
#include "world/scene_screen.h"

namespace {

// A screen in one of its typical states.
struct screen_case {
    std::string name;
    void (*enter)();       // from a fresh game to the state, first passes included
    void (*keep_going)();  // before each pass: keeps an animation from running out
    bool still;            // nothing on it moves by itself
};

void nothing() {}

void enter_title()
{
    app.screen = "title";
    run_pass();
}
void keep_title_fading()
{
    if (title_icons.title_alpha > 0.9f)
        title_icons.title_alpha = 0.1f;
}

void enter_icons_fading()
{
    app.screen = "icons";
    title_icons.icon_state = 0;
    run_pass();
}
void keep_icons_fading()
{
    if (title_icons.icon_alpha > 0.9f)
        title_icons.icon_alpha = 0;
}

void enter_icons()
{
    app.screen = "icons";
    title_icons.icon_state = 1;
    app.show_pointer = 1;
    run_pass();
}

void enter_scene()
{
    go_to_scene(33);
    app.screen = "scene";
    app.show_pointer = 1;
    run_pass();
}

void enter_named(const char* screen)
{
    go_to_scene(33);
    app.screen = screen;
    app.show_pointer = 1;
    run_pass();
}
void enter_menu() { enter_named("menu"); }
void enter_options() { enter_named("options"); }
void enter_intro()
{
    intro.intro_page = 1;
    enter_named("intro");
}
void enter_how_to_play()
{
    app.game_name = "mancala";
    enter_named("how_to_play");
}
void enter_how_to_win()
{
    app.game_name = "mancala";
    enter_named("how_to_win");
}
void enter_puzzle_notes()
{
    app.puzzle_name = "hexagon2";
    enter_named("puzzle_notes");
}

// Mancala found and won twice, the jigsaw found and solved.
void give_progress()
{
    world.games[1].state = 2;
    world.games[1].wins = 2;
    world.puzzles[1].found = 1;
    world.puzzles[1].solved = 1;
}
void enter_game_book()
{
    give_progress();
    enter_named("game_book");
}
void enter_puzzle_book()
{
    give_progress();
    enter_named("puzzle_book");
}

void enter_jigsaw()
{
    app.puzzle_name = "hexagon2";
    app.show_pointer = 1;
    enter_named("puzzle");
    if (!hexagon.shatter_active)
        start_shatter();
}
void keep_bursting()
{
    if (!hexagon.shatter_active)
        start_shatter();
}
void enter_jigsaw_still()
{
    enter_jigsaw();
    hexagon.shatter_active = 0;
    run_pass();
}
// Pieces 1, 2 and 5 joined and carried; the pointer moves them every pass.
void enter_jigsaw_carrying()
{
    enter_jigsaw_still();
    for (int p : {1, 2, 5})
        hexagon.pieces[p].group = 1;
    hexagon.group_counter = 1;
    hexagon.dragged_piece = 1;
    hexagon.drag_dx = 40;
    hexagon.drag_dy = 40;
    run_pass();
}
void keep_carrying()
{
    static int k = 0;
    k = (k + 1) % 200;
    move_pointer(300 + k, 300 + k / 2);
}

void enter_mancala()
{
    app.game_name = "mancala";
    app.show_pointer = 1;
    enter_named("game");
    run_pass();
}
// Every ball gathered in the player's first dish and sown from there: 48 balls on the way.
void sow_all_balls()
{
    constexpr int dish = 8;
    dish_counts board{};
    board[dish] = ball_count;
    lay_balls(board);
    mancala.turn = player_side;
    reset_move_state();
    start_sowing(dish);
}
void enter_mancala_travelling()
{
    enter_mancala();
    sow_all_balls();
}
void keep_travelling()
{
    if (!balls_moving() || mancala.turn != player_side)
        sow_all_balls();
}

// Each pass takes a step of the turtles: the step time is always due.
void enter_reward() { enter_named("mancala_magic"); }
void keep_stepping() { reward.reward_time = platform::millisecs() - 5000; }

void start_icon_flight()
{
    title_icons.icon_big_image = platform::load_image(app.data_dir + "images/icons/Quarm.png");
    start_anim("icon", title_icons.icon_big_image, 300, 200, static_cast<float>(app.player_icon.x1),
               static_cast<float>(app.player_icon.y1), "", 100, 0.4f, 0, nullptr);
}
void enter_flight()
{
    start_icon_flight();
    run_pass();
}
void keep_flying()
{
    if (app.screen != "anim")
        start_icon_flight();
}

const std::vector<screen_case>& cases()
{
    static const std::vector<screen_case> all = {
        {"title fading", enter_title, keep_title_fading, false},
        {"icons fading", enter_icons_fading, keep_icons_fading, false},
        {"icons", enter_icons, nothing, true},
        {"scene", enter_scene, nothing, true},
        {"menu", enter_menu, nothing, true},
        {"options", enter_options, nothing, true},
        {"intro page", enter_intro, nothing, true},
        {"how to play", enter_how_to_play, nothing, true},
        {"how to win", enter_how_to_win, nothing, true},
        {"puzzle notes", enter_puzzle_notes, nothing, true},
        {"game book", enter_game_book, nothing, true},
        {"puzzle book", enter_puzzle_book, nothing, true},
        {"jigsaw bursting", enter_jigsaw, keep_bursting, false},
        {"jigsaw still", enter_jigsaw_still, nothing, true},
        {"jigsaw carrying a group", enter_jigsaw_carrying, keep_carrying, false},
        {"mancala at rest", enter_mancala, nothing, true},
        {"mancala 48 balls travelling", enter_mancala_travelling, keep_travelling, false},
        {"reward step", enter_reward, keep_stepping, false},
        {"reward at its pace", enter_reward, nothing, false},
        {"flight", enter_flight, keep_flying, false},
    };
    return all;
}

enum class pass_kind { as_it_comes, pointer, redraw, cold };

// Passes come every 20 ms in the game, and meanwhile the window system and every other program
// run: the caches hold none of the frame, the pictures or their copies by the next pass. Writing
// and reading back a buffer larger than the caches before each pass (untimed) gives it that start.
void evict_caches()
{
    constexpr size_t bytes = 96u << 20;
    static std::vector<unsigned char> sweep(bytes);
    unsigned sum = 0;
    for (size_t i = 0; i < bytes; i += 64) {
        sweep[i] = static_cast<unsigned char>(i);
        sum += sweep[(i * 7) % bytes];
    }
    benchmark::DoNotOptimize(sum);
}

// A display size: the window of 1024 x 768, or full screen on a desktop of w x h.
struct display_size {
    const char* name;
    int w, h;
};
const display_size in_a_window{"", 1024, 768};
const display_size full_screens[] = {{"full screen 1920x1080", 1920, 1080}, {"full screen 3840x2160", 3840, 2160}};

void open_size(const display_size& size)
{
    platform::set_simulated_desktop({size.w, size.h, 32, 60});
    if (size.w == 1024 && size.h == 768)
        platform::open_display(1024, 768, 0, 60);
    else
        platform::open_desktop_full_screen(1024, 768);
}

void screen_pass(benchmark::State& state, const screen_case& c, pass_kind kind, const display_size& size)
{
    fresh_game();
    open_size(size);
    c.enter();
    const std::string screen = app.screen;
    int k = 0;
    for (auto _ : state) {
        c.keep_going();
        if (kind == pass_kind::pointer)
            move_pointer(400 + (k++ & 63), 300);
        if (kind == pass_kind::redraw)
            platform::force_full_redraw();
        if (kind == pass_kind::cold) {
            state.PauseTiming();
            evict_caches();
            state.ResumeTiming();
        }
        run_pass();
    }
    if (app.screen != screen)
        state.SkipWithError(("left " + screen + " for " + app.screen).c_str());
    open_size(in_a_window);
}

// A bare SDL program's frame: one picture the size of the frame put in a window of its own and
// shown, scaled to the window (filtered) when that is larger, as SDL's software drawing does.
void bare_sdl_show(benchmark::State& state, const display_size& size)
{
    fresh_game();
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, size.w, size.h, SDL_WINDOW_HIDDEN);
    SDL_Surface* screen = window ? SDL_GetWindowSurface(window) : nullptr;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_RGB888);
    if (!screen || !picture) {
        state.SkipWithError("no window for the bare program");
    } else {
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x)
                static_cast<Uint32*>(
                    picture->pixels)[y * picture->pitch / 4 + x] = static_cast<Uint32>(x * 7 ^ y * 13) & 0xFFFFFFu;
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
        const bool scaled = size.w != 1024 || size.h != 768;
        const int box_h = size.w * 3 / 4 <= size.h ? size.w * 3 / 4 : size.h;
        SDL_Rect box{(size.w - box_h * 4 / 3) / 2, (size.h - box_h) / 2, box_h * 4 / 3, box_h};
        for (auto _ : state) {
            if (scaled)
                SDL_SoftStretchLinear(picture, nullptr, screen, &box);
            else
                SDL_BlitSurface(picture, nullptr, screen, nullptr);
            SDL_UpdateWindowSurface(window);
        }
    }
    SDL_FreeSurface(picture);
    if (window)
        SDL_DestroyWindow(window);
}

// The floor: one opaque full-screen picture copied into the back buffer and put on the display.
void frame_floor(benchmark::State& state)
{
    fresh_game();
    const platform::Image picture = platform::load_image(app.data_dir + "scene/33.jpg", 0);
    for (auto _ : state) {
        platform::force_full_redraw();
        platform::draw_image(picture, 0, 0);
        platform::present();
    }
}

// One opaque full-screen copy, finished (reading a pixel back makes the renderer draw it).
void opaque_copy(benchmark::State& state)
{
    fresh_game();
    const platform::Image picture = platform::load_image(app.data_dir + "scene/33.jpg", 0);
    for (auto _ : state) {
        platform::draw_image(picture, 0, 0);
        benchmark::DoNotOptimize(platform::read_back_buffer(0, 0, 1, 1));
    }
}

// The two pictures a scene change below loads in turn, so both measures decode the same files.
int changing_scene(int k) { return k % 2 ? 35 : 34; }

// A bare decode: SDL_image reads the JPEG and libjpeg decodes it into a new RGB surface, which is
// freed; no conversion, no texture.
void bare_decode(benchmark::State& state)
{
    fresh_game();
    int k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            platform::decode_picture(app.data_dir + "scene/" + std::to_string(changing_scene(k++)) + ".jpg"));
}

// A scene change as the game makes it: the new scene's picture read, checked and decoded, made
// ready to draw (its texture filled), and the old scene's picture given back.
void scene_change(benchmark::State& state)
{
    fresh_game();
    enter_scene();
    int k = 0;
    for (auto _ : state)
        go_to_scene(changing_scene(k++));
}

// A turn from scene 33 to 34 and back, with and without the slide; the difference is 2 × 128
// frames of the slide.
void turns(benchmark::State& state, int slide)
{
    fresh_game();
    enter_scene();
    app.slide_option = slide;
    for (auto _ : state) {
        turn_right();
        turn_left();
    }
}

// The wipe that reveals the finished jigsaw's plaza: 768 frames.
void wipe(benchmark::State& state)
{
    fresh_game();
    enter_jigsaw_still();
    for (auto _ : state)
        picture_wipe("scene/4.jpg");
}

// The quit question over the background, the pointer moving every frame; the player stays.
void quit_question(benchmark::State& state)
{
    fresh_game();
    enter_scene();
    constexpr int frames = 50;
    int asked = 0;
    platform::sim_set_input_source([&asked] {
        if (++asked % frames == 0) {
            platform::sim_move_pointer(450, 380);
            platform::sim_push_event({platform::event_kind::mouse_down, 0, platform::mouse_left});
        } else {
            platform::sim_move_pointer(200 + asked % frames, 200);
        }
    });
    for (auto _ : state)
        confirm_quit();
    platform::sim_set_input_source(nullptr);
}

std::string bench_name(const screen_case& c, const char* kind) { return c.name + "/" + kind; }

void register_all()
{
    benchmark::RegisterBenchmark("frame floor", frame_floor);
    benchmark::RegisterBenchmark("bare SDL copy and show", bare_sdl_show, in_a_window);
    benchmark::RegisterBenchmark("opaque copy", opaque_copy);
    for (const screen_case& c : cases()) {
        benchmark::RegisterBenchmark(bench_name(c, "pass").c_str(), screen_pass, c, pass_kind::as_it_comes,
                                     in_a_window);
        if (c.still)
            benchmark::RegisterBenchmark(bench_name(c, "pointer").c_str(), screen_pass, c, pass_kind::pointer,
                                         in_a_window);
        benchmark::RegisterBenchmark(bench_name(c, "redraw").c_str(), screen_pass, c, pass_kind::redraw, in_a_window);
        if (!c.still)
            benchmark::RegisterBenchmark(bench_name(c, "cold").c_str(), screen_pass, c, pass_kind::cold, in_a_window)
                ->Iterations(300);
    }
    for (const display_size& size : full_screens) {
        benchmark::RegisterBenchmark((std::string("bare SDL scaled copy and show/") + size.name).c_str(), bare_sdl_show,
                                     size);
        for (const screen_case& c : cases())
            if (!c.still)
                benchmark::RegisterBenchmark(bench_name(c, size.name).c_str(), screen_pass, c, pass_kind::as_it_comes,
                                             size);
    }
    benchmark::RegisterBenchmark("bare decode", bare_decode);
    benchmark::RegisterBenchmark("scene change", scene_change);
    benchmark::RegisterBenchmark("turns without slide", turns, 0)->Iterations(20);
    benchmark::RegisterBenchmark("turns with slide", turns, 1)->Iterations(20);
    benchmark::RegisterBenchmark("jigsaw wipe", wipe)->Iterations(3);
    benchmark::RegisterBenchmark("quit question/pointer", quit_question);

    add_ratio("frame floor", "frame floor", "bare SDL copy and show", "bare SDL frames");
    for (const display_size& size : full_screens)
        for (const screen_case& c : cases())
            if (!c.still)
                add_ratio(c.name + ": pass " + size.name, bench_name(c, size.name),
                          std::string("bare SDL scaled copy and show/") + size.name, "bare SDL frames");
    for (const screen_case& c : cases()) {
        if (c.still) {
            add_ratio(c.name + ": still pass", bench_name(c, "pass"), "opaque copy", "opaque copies");
            add_ratio(c.name + ": pointer moves", bench_name(c, "pointer"), "frame floor", "floors");
        } else {
            add_ratio(c.name + ": pass", bench_name(c, "pass"), "frame floor", "floors");
            add_ratio(c.name + ": pass from cold caches", bench_name(c, "cold") + "/iterations:300", "frame floor",
                      "floors");
        }
        add_ratio(c.name + ": whole redraw", bench_name(c, "redraw"), "frame floor", "floors");
    }
    add_ratio(
        "slide: one frame",
        [](const timings& t) {
            const auto with = t.find("turns with slide/iterations:20"),
                       without = t.find("turns without slide/iterations:20");
            if (with == t.end() || without == t.end())
                return -1.0;
            return (with->second - without->second) / (2 * 128);
        },
        "frame floor", "floors");
    add_ratio("jigsaw wipe: one frame", "jigsaw wipe/iterations:3", "frame floor", "floors", 768);
    add_ratio("quit question: pointer moves", "quit question/pointer", "frame floor", "floors", 50);
    add_ratio("scene change", "scene change", "bare decode", "bare decodes");
}

}  // namespace

int main(int argc, char** argv)
{
    register_all();
    return run_benchmarks(argc, argv);
}
