/*
 * Opens the context's window full screen or as a framed window through SDL, and reads back what
 * the system really shows. The choices themselves are made by pick_mode and fit_window; the code
 * here gathers their input from SDL and applies their answer. The opening functions share
 * context.opened, context.kind and context.frame, and record a kind only after the SDL calls they
 * check have succeeded. Pixel formats pass through depth_class, so that modes are compared by
 * class rather than by exact format.
 */
#include "platform/display/window_system.h"

#include <SDL.h>

#include <algorithm>

#include "platform/context.h"
#include "platform/display/window_fit.h"

namespace platform {

namespace {

// How long a new or restored window waits for the window manager to put its frame round it.
constexpr Uint32 frame_wait_ms = 250;

// 24 and 32 bits fold into 32, and 15 and 16 into 16, so a request for 32 also matches a mode that
// reports 24. Other depths pass through unchanged.
int depth_class(Uint32 format)
{
    int bits = SDL_BITSPERPIXEL(format);
    if (bits == 24 || bits == 32)
        return 32;
    if (bits == 15 || bits == 16)
        return 16;
    return bits;
}

// The frame the window manager puts round the window, which it sets a moment after the window
// appears or leaves full screen. Without a window manager there is none.
frame_sizes window_frame()
{
    const Uint32 start = SDL_GetTicks();
    for (;;) {
        // Pumping lets SDL take in the window manager's messages; without it the border sizes
        // could stay at zero for the whole wait.
        SDL_PumpEvents();
        frame_sizes f;
        if (SDL_GetWindowBordersSize(context.window, &f.top, &f.left, &f.bottom, &f.right) == 0 &&
            (f.top > 0 || f.left > 0 || f.bottom > 0 || f.right > 0)) {
            context.frame = f;
            return f;
        }
        // After the wait the last frame seen is used instead, so a slow window manager does not
        // lose a size already known.
        if (SDL_GetTicks() - start >= frame_wait_ms)
            return context.frame;
        SDL_Delay(10);
    }
}

screen_rect work_area()
{
    // SDL gives a negative index on failure; the first display stands in for it.
    int index = std::max(0, SDL_GetWindowDisplayIndex(context.window));
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(index, &r) != 0 && SDL_GetDisplayBounds(index, &r) != 0)
        return {0, 0, back_buffer_width, back_buffer_height};
    return {r.x, r.y, r.w, r.h};
}

}  // namespace

std::vector<display_mode> system_modes()
{
    std::vector<display_mode> modes;
    for (int i = 0; i < SDL_GetNumDisplayModes(0); ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) == 0)
            modes.push_back({m.w, m.h, depth_class(m.format), m.refresh_rate});
    }
    return modes;
}

bool system_full_screen(int width, int height, int depth, int refresh)
{
    std::vector<SDL_DisplayMode> sdl_modes;
    std::vector<display_mode> modes;
    for (int i = 0; i < SDL_GetNumDisplayModes(0); ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) != 0)
            continue;
        // Both lists grow together and skip the same failed entries, so the index from pick_mode
        // is valid in each.
        sdl_modes.push_back(m);
        modes.push_back({m.w, m.h, depth_class(m.format), m.refresh_rate});
    }
    int chosen = pick_mode(modes, width, height, depth, refresh);
    if (chosen < 0)
        return false;
    // The mode is set before the switch, because SDL takes it from the window when real full
    // screen begins.
    if (SDL_SetWindowDisplayMode(context.window, &sdl_modes[chosen]) != 0)
        return false;
    if (SDL_SetWindowFullscreen(context.window, SDL_WINDOW_FULLSCREEN) != 0)
        return false;
    context.opened = modes[chosen];
    context.kind = screen_kind::mode;
    return true;
}

bool system_full_screen_desktop()
{
    if (SDL_SetWindowFullscreen(context.window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        return false;
    context.kind = screen_kind::desktop;
    return true;
}

void system_window(int width, int height, int refresh)
{
    // Full screen is left first: the frame and the later size and position belong to the ordinary
    // window.
    SDL_SetWindowFullscreen(context.window, 0);
    const screen_rect place = fit_window(work_area(), window_frame(), width, height);
    SDL_SetWindowSize(context.window, place.w, place.h);
    SDL_SetWindowPosition(context.window, place.x, place.y);
    int depth = 32;
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0)
        depth = depth_class(desktop.format);
    // Records the fitted size, which may differ from the one asked for; the refresh rate is kept
    // as asked.
    context.opened = {place.w, place.h, depth, refresh};
    context.kind = screen_kind::window;
}

display_mode system_current()
{
    int w = 0, h = 0;
    SDL_GetWindowSize(context.window, &w, &h);
    SDL_DisplayMode m;
    const int index = SDL_GetWindowDisplayIndex(context.window);
    if (index < 0 || SDL_GetCurrentDisplayMode(index, &m) != 0)
        return context.opened;
    return {w, h, depth_class(m.format), m.refresh_rate};
}

int system_desktop_refresh()
{
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0)
        return 0;
    return desktop.refresh_rate;
}

}  // namespace platform
