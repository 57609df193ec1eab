#include "platform/system/system.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/context.h"
#include "platform/display/frame_report.h"
#include "platform/display/show.h"
#include "platform/drawing/frame.h"
#include "platform/pictures/image_data.h"
#include "platform/pictures/picture_pool.h"
#include "platform/system/save_lock.h"

namespace platform {

namespace {

bool offscreen_requested()
{
    const char* video = std::getenv("SDL_VIDEODRIVER");
    return video && std::strcmp(video, "offscreen") == 0;
}

// The window and the frame. The player's window can be resized and maximised (the picture is
// scaled to it) and is made for OpenGL where the system has it, so that a texture the GPU scales
// can show the frame (display/show.h); without OpenGL it is a plain window.
bool create_window_and_frame(run_mode mode)
{
    const bool want_gl = mode == run_mode::player || offscreen_requested();
    const Uint32 plain_flags = SDL_WINDOW_HIDDEN | (mode == run_mode::player ? SDL_WINDOW_RESIZABLE : 0);
    const Uint32 window_flags = plain_flags | (want_gl ? SDL_WINDOW_OPENGL : 0);
    context.window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, back_buffer_width,
                                      back_buffer_height, window_flags);
    if (!context.window && want_gl)
        context.window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, back_buffer_width,
                                          back_buffer_height, plain_flags);
    if (!context.window)
        return false;
    // Smaller than this the picture is of no use.
    SDL_SetWindowMinimumSize(context.window, back_buffer_width / 4, back_buffer_height / 4);
    context.frame_pixels = SDL_CreateRGBSurfaceWithFormat(0, back_buffer_width, back_buffer_height, 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (!context.frame_pixels)
        return false;
    SDL_SetSurfaceBlendMode(context.frame_pixels, SDL_BLENDMODE_NONE);
    SDL_FillRect(context.frame_pixels, nullptr, 0xFF000000u);
    return true;
}

// Without a window or renderer the game cannot run at all: say why and end like exit_program.
[[noreturn]] void start_failed(const char* what)
{
    std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
    SDL_FreeSurface(context.frame_pixels);
    context.frame_pixels = nullptr;
    if (context.window)
        SDL_DestroyWindow(context.window);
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
    // The window's surface is the window system's own (X11's shared memory), not a texture SDL
    // would draw through a renderer of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0)
        start_failed("no video");
    if (mode == run_mode::player)
        watch_for_display_loss();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (TTF_Init() != 0)
        start_failed("no font renderer");
    if (!create_window_and_frame(mode))
        start_failed("no window");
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
    // The player opens its audio device once it knows it can start (open_audio).
    if (mode == run_mode::simulation)
        start_audio();
}

void stop_platform()
{
    if (!context.started)
        return;
    stop_events();
    unlock_save_folder();
    reset_frames();
    stop_showing();
    clear_text_cache();
    empty_picture_pools();
    SDL_FreeSurface(context.frame_pixels);
    // The window goes first: closing the audio device waits for its thread to finish a buffer.
    SDL_DestroyWindow(context.window);
    stop_audio();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    long generation = context.generation;
    context = context_type{};
    context.generation = generation;
}

bool platform_started() { return context.started; }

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

}  // namespace platform
