#include "platform/system/system.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/context.h"
#include "platform/display/frame_report.h"
#include "platform/drawing/frame.h"
#include "platform/pictures/image_data.h"
#include "platform/pictures/picture_pool.h"
#include "platform/system/save_lock.h"

namespace platform {

context_type context;

namespace {

int render_driver_index(const char* name)
{
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0)
            return i;
    }
    return -1;
}

SDL_Renderer* create_renderer(SDL_Window* window, const char* driver, Uint32 flags)
{
    int index = driver ? render_driver_index(driver) : -1;
    if (driver && index < 0)
        return nullptr;
    return SDL_CreateRenderer(window, index, flags);
}

bool offscreen_requested()
{
    const char* video = std::getenv("SDL_VIDEODRIVER");
    return video && std::strcmp(video, "offscreen") == 0;
}

// The window and renderer of the mode: OpenGL where there is a display (or EGL offscreen), the
// software renderer on the dummy driver and as the last resort.
bool create_window_and_renderer(run_mode mode)
{
    bool want_gl = mode == run_mode::player || offscreen_requested();
    Uint32 window_flags = SDL_WINDOW_HIDDEN | (want_gl ? SDL_WINDOW_OPENGL : 0);
    context.window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, back_buffer_width,
                                      back_buffer_height, window_flags);
    if (!context.window && want_gl) {
        want_gl = false;
        context.window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, back_buffer_width,
                                          back_buffer_height, SDL_WINDOW_HIDDEN);
    }
    if (!context.window)
        return false;

    // Naming a driver turns SDL's command batching off unless asked for. OpenGL gains from it
    // and nothing here calls OpenGL directly; the software renderer must not batch, as draws
    // queued across a window resize would land in the window instead of the back buffer.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, want_gl ? "1" : "0");
    if (mode == run_mode::player) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
        context.renderer = create_renderer(context.window, "opengl", flags);
        if (!context.renderer)
            context.renderer = create_renderer(context.window, nullptr, flags);
    } else if (want_gl) {
        context.renderer = create_renderer(context.window, "opengl",
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!context.renderer) {
        // The software renderer draws into a surface of ours, which present() puts in the window.
        context.frame_pixels = SDL_CreateRGBSurfaceWithFormat(0, back_buffer_width, back_buffer_height, 32,
                                                              SDL_PIXELFORMAT_ARGB8888);
        if (context.frame_pixels)
            context.renderer = SDL_CreateSoftwareRenderer(context.frame_pixels);
    }
    if (!context.renderer)
        return false;

    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(context.renderer, &info) == 0)
        context.renderer_name = info.name;
    context.software = context.renderer_name == "software";
    return true;
}

// Without a window or renderer the game cannot run at all: say why and end like exit_program.
[[noreturn]] void start_failed(const char* what)
{
    std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
    if (context.renderer)
        SDL_DestroyRenderer(context.renderer);
    SDL_FreeSurface(context.frame_pixels);
    context.frame_pixels = nullptr;
    if (context.window)
        SDL_DestroyWindow(context.window);
    context.renderer = nullptr;
    context.window = nullptr;
    TTF_Quit();
    SDL_Quit();
    throw program_exit{1};
}

}  // namespace

void start_platform(run_mode mode)
{
    if (context.started)
        stop_platform();
    long generation = context.generation + 1;
    context = context_type{};
    context.generation = generation;
    context.mode = mode;

    if (mode == run_mode::simulation) {
        if (!offscreen_requested())
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!std::getenv("SDL_AUDIODRIVER"))
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    // Mode lists with their refresh rates and mode switches through XRandR, the X server's own
    // interface for them; the player's environment may still say otherwise.
    if (mode == run_mode::player)
        SDL_SetHint(SDL_HINT_VIDEO_X11_XRANDR, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0)
        start_failed("no video");
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (TTF_Init() != 0)
        start_failed("no font renderer");
    if (!create_window_and_renderer(mode))
        start_failed("no window");

    if (!context.frame_pixels) {
        context.back_buffer = SDL_CreateTexture(context.renderer, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_TARGET, back_buffer_width, back_buffer_height);
        if (!context.back_buffer)
            start_failed("no back buffer");
        SDL_SetTextureBlendMode(context.back_buffer, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(context.back_buffer, SDL_ScaleModeLinear);
        SDL_SetRenderTarget(context.renderer, context.back_buffer);
    }
    SDL_SetRenderDrawColor(context.renderer, 0, 0, 0, 255);
    SDL_RenderClear(context.renderer);
    SDL_StopTextInput();

    SDL_DisplayMode desktop;
    if (mode == run_mode::player && SDL_GetDesktopDisplayMode(0, &desktop) == 0)
        context.opened.depth = SDL_BITSPERPIXEL(desktop.format) <= 16 ? 16 : 32;

    context.started = true;
    draw_state = draw_state_type{};
    reset_frames();
    if (mode == run_mode::player)
        report_frames_on_signal();
    start_clock();
    start_events();
    start_audio();
}

void stop_platform()
{
    if (!context.started)
        return;
    stop_events();
    stop_audio();
    unlock_save_folder();
    reset_frames();
    clear_text_cache();
    keep_pixmaps_on_cpu();
    empty_picture_pools();
    // Destroying the renderer frees every texture; handles still held notice by the generation.
    SDL_DestroyRenderer(context.renderer);
    SDL_FreeSurface(context.frame_pixels);
    SDL_DestroyWindow(context.window);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    long generation = context.generation;
    context = context_type{};
    context.generation = generation;
}

bool platform_started() { return context.started; }

bool simulation() { return context.mode == run_mode::simulation; }

std::string renderer_name() { return context.renderer_name; }

void set_window_title(const std::string& title)
{
    if (context.window)
        SDL_SetWindowTitle(context.window, title.c_str());
}

std::string program_folder()
{
    char* base = SDL_GetBasePath();
    if (!base)
        return "";
    std::string folder = base;
    SDL_free(base);
    return folder;
}

void exit_program(int status) { throw program_exit{status}; }

void message_box(const std::string& title, const std::string& text)
{
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    std::fflush(stderr);
    if (context.started && context.mode == run_mode::player)
        SDL_ShowSimpleMessageBox(0, title.c_str(), text.c_str(), context.window_shown ? context.window : nullptr);
}

}  // namespace platform
