#include "platform/display/display.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "platform/context.h"
#include "platform/display/frame_report.h"
#include "platform/display/show.h"
#include "platform/drawing/frame.h"
#include "platform/pictures/pixels.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/page.h"
#endif

namespace platform {

namespace {

// Settings of the simulated hardware; kept across restarts of the platform.
struct simulated_display_type {
    std::vector<display_mode> modes{{1024, 768, 32, 60}};
    display_mode desktop{1024, 768, 32, 60};
};

// How long a new or restored window waits for the window manager to put its frame round it.
constexpr Uint32 frame_wait_ms = 250;

simulated_display_type simulated;

int depth_class(Uint32 format)
{
    int bits = SDL_BITSPERPIXEL(format);
    if (bits == 24 || bits == 32)
        return 32;
    if (bits == 15 || bits == 16)
        return 16;
    return bits;
}

SDL_Rect window_letterbox()
{
    int w = 0, h = 0;
    if (context.window)
        SDL_GetWindowSize(context.window, &w, &h);
    return picture_box(w, h);
}

// Of the offered modes of this size and depth class, the one with the refresh rate asked for,
// else the closest to it; -1 when there is none.
int pick_mode(const std::vector<display_mode>& modes, int width, int height, int depth, int refresh)
{
    int best = -1;
    int best_distance = INT_MAX;
    for (int i = 0; i < static_cast<int>(modes.size()); ++i) {
        const display_mode& m = modes[i];
        if (m.width != width || m.height != height || m.depth != depth)
            continue;
        int distance = std::abs(m.refresh - refresh);
        if (distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

bool switch_to_full_screen(int width, int height, int depth, int refresh)
{
    std::vector<SDL_DisplayMode> sdl_modes;
    std::vector<display_mode> modes;
    for (int i = 0; i < SDL_GetNumDisplayModes(0); ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) != 0)
            continue;
        sdl_modes.push_back(m);
        modes.push_back({m.w, m.h, depth_class(m.format), m.refresh_rate});
    }
    int chosen = pick_mode(modes, width, height, depth, refresh);
    if (chosen < 0)
        return false;
    if (SDL_SetWindowDisplayMode(context.window, &sdl_modes[chosen]) != 0)
        return false;
    if (SDL_SetWindowFullscreen(context.window, SDL_WINDOW_FULLSCREEN) != 0)
        return false;
    context.opened = modes[chosen];
    context.kind = screen_kind::mode;
    return true;
}

bool switch_to_desktop()
{
#ifdef __EMSCRIPTEN__
    return false;  // the page goes full screen itself, on the W key
#endif
    if (SDL_SetWindowFullscreen(context.window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        return false;
    context.kind = screen_kind::desktop;
    return true;
}

void show_window()
{
    if (context.window_shown)
        return;
    SDL_ShowWindow(context.window);
    context.window_shown = true;
}

// The frame the window manager puts round the window, which it sets a moment after the window
// appears or leaves full screen. Without a window manager there is none.
frame_sizes window_frame()
{
    const Uint32 start = SDL_GetTicks();
    for (;;) {
        SDL_PumpEvents();
        frame_sizes f;
        if (SDL_GetWindowBordersSize(context.window, &f.top, &f.left, &f.bottom, &f.right) == 0 &&
            (f.top > 0 || f.left > 0 || f.bottom > 0 || f.right > 0)) {
            context.frame = f;
            return f;
        }
        if (SDL_GetTicks() - start >= frame_wait_ms)
            return context.frame;
        SDL_Delay(10);
    }
}

screen_rect work_area()
{
    int index = std::max(0, SDL_GetWindowDisplayIndex(context.window));
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(index, &r) != 0 && SDL_GetDisplayBounds(index, &r) != 0)
        return {0, 0, back_buffer_width, back_buffer_height};
    return {r.x, r.y, r.w, r.h};
}

// A window with its title bar on the screen, shrunk to the work area when it is larger.
void switch_to_window(int width, int height, int refresh)
{
#ifdef __EMSCRIPTEN__
    // The canvas, which the page places and scales.
    context.opened = {width, height, 32, refresh};
    context.kind = screen_kind::window;
    return;
#endif
    SDL_SetWindowFullscreen(context.window, 0);
    show_window();
    const screen_rect place = fit_window(work_area(), window_frame(), width, height);
    SDL_SetWindowSize(context.window, place.w, place.h);
    SDL_SetWindowPosition(context.window, place.x, place.y);
    int depth = 32;
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0)
        depth = depth_class(desktop.format);
    context.opened = {place.w, place.h, depth, refresh};
    context.kind = screen_kind::window;
}

// Simulation: only the state changes; the dummy window takes the size so that presenting and
// the pointer letterbox alike.
bool simulate_opening(int width, int height, int depth, int refresh)
{
    if (depth > 0) {
        int chosen = pick_mode(simulated.modes, width, height, depth, refresh);
        if (chosen < 0)
            return false;
        context.opened = simulated.modes[chosen];
        context.kind = screen_kind::mode;
    } else {
        const screen_rect place = fit_window({0, 0, simulated.desktop.width, simulated.desktop.height}, {}, width,
                                             height);
        context.opened = {place.w, place.h, 32, simulated.desktop.refresh};
        context.kind = screen_kind::window;
    }
    SDL_SetWindowSize(context.window, context.opened.width, context.opened.height);
    return true;
}

void opened_at(int width, int height)
{
    context.logical_width = width;
    context.logical_height = height;
    show_window();
    if (!simulation())
        SDL_RaiseWindow(context.window);
    // The window's picture went with its old size and mode.
    invalidate_back_buffer();
}

}  // namespace

std::vector<display_mode> list_display_modes()
{
    if (simulation())
        return simulated.modes;
#ifdef __EMSCRIPTEN__
    return {};  // a page has none
#endif
    std::vector<display_mode> modes;
    for (int i = 0; i < SDL_GetNumDisplayModes(0); ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) == 0)
            modes.push_back({m.w, m.h, depth_class(m.format), m.refresh_rate});
    }
    return modes;
}

void set_simulated_modes(const std::vector<display_mode>& modes) { simulated.modes = modes; }

void set_simulated_desktop_refresh(int hz) { simulated.desktop.refresh = hz; }

void set_simulated_desktop(const display_mode& mode) { simulated.desktop = mode; }

bool open_display(int width, int height, int depth, int refresh)
{
    if (!context.started || width <= 0 || height <= 0)
        return false;
    if (simulation()) {
        if (!simulate_opening(width, height, depth, refresh))
            return false;
    } else if (depth > 0) {
        if (!switch_to_full_screen(width, height, depth, refresh))
            return false;
    } else {
        switch_to_window(width, height, refresh);
    }
    opened_at(width, height);
    return true;
}

bool open_desktop_full_screen(int width, int height)
{
    if (!context.started || width <= 0 || height <= 0)
        return false;
    if (simulation()) {
        context.opened = simulated.desktop;
        context.kind = screen_kind::desktop;
        SDL_SetWindowSize(context.window, simulated.desktop.width, simulated.desktop.height);
    } else if (!switch_to_desktop()) {
        return false;
    }
    opened_at(width, height);
    return true;
}

display_mode current_display()
{
    if (!context.started || simulation())
        return context.opened;
#ifdef __EMSCRIPTEN__
    return web::canvas_shown();
#endif
    // Read back from the system, so that the numbers are those of the screen, not of the request.
    int w = 0, h = 0;
    SDL_GetWindowSize(context.window, &w, &h);
    SDL_DisplayMode m;
    const int index = SDL_GetWindowDisplayIndex(context.window);
    if (index < 0 || SDL_GetCurrentDisplayMode(index, &m) != 0)
        return context.opened;
    return {w, h, depth_class(m.format), m.refresh_rate};
}

bool full_screen() { return context.kind != screen_kind::window; }

int graphics_width() { return context.logical_width; }

int graphics_height() { return context.logical_height; }

int desktop_refresh_rate()
{
    if (simulation())
        return simulated.desktop.refresh;
    SDL_DisplayMode desktop;
    if (!context.started || SDL_GetDesktopDisplayMode(0, &desktop) != 0)
        return 0;
    return desktop.refresh_rate;
}

void present()
{
    if (!context.started)
        return;
    if (!context.drawing) {
        ++context.frames;
        return;
    }
    ++context.frames;
    // A frame the display already shows is not shown again (nor waited for).
    const bool show = finish_frame();
    count_frame(show);
    if (!show)
        return;
    std::vector<SDL_Rect> dirty;
    const bool whole = dirty_since_shown(dirty);
    show_frame(whole, dirty);
    frame_shown();
    ++context.shown_frames;
}

void force_full_redraw() { invalidate_back_buffer(); }

long presented_frames() { return context.frames; }

void sim_set_drawing(bool on)
{
    if (simulation())
        context.drawing = on;
}

long shown_frames() { return context.shown_frames; }

void window_to_back_buffer(int wx, int wy, int& x, int& y)
{
    SDL_Rect box = window_letterbox();
    long px = static_cast<long>(wx - box.x) * back_buffer_width;
    long py = static_cast<long>(wy - box.y) * back_buffer_height;
    // Floor division, so a point just left of the picture does not round to column 0 from -0.5.
    auto floor_div = [](long a, long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    x = std::clamp(static_cast<int>(floor_div(px, std::max(box.w, 1))), 0, back_buffer_width - 1);
    y = std::clamp(static_cast<int>(floor_div(py, std::max(box.h, 1))), 0, back_buffer_height - 1);
}

void hide_system_pointer()
{
    if (context.started)
        SDL_ShowCursor(SDL_DISABLE);
}

void show_system_pointer()
{
    if (context.started)
        SDL_ShowCursor(SDL_ENABLE);
}

void move_pointer(int x, int y)
{
    context.pointer_x = std::clamp(x, 0, back_buffer_width - 1);
    context.pointer_y = std::clamp(y, 0, back_buffer_height - 1);
    if (!context.started || simulation())
        return;
    // To the centre of the back-buffer pixel in window coordinates.
    SDL_Rect box = window_letterbox();
    int wx = box.x + static_cast<int>((context.pointer_x + 0.5) * box.w / back_buffer_width);
    int wy = box.y + static_cast<int>((context.pointer_y + 0.5) * box.h / back_buffer_height);
    SDL_WarpMouseInWindow(context.window, wx, wy);
}

bool window_close_requested() { return context.close_requested; }

bool save_screenshot(const std::string& path)
{
    if (!context.started)
        return false;
    SDL_Surface* shot = blank_argb(back_buffer_width, back_buffer_height);
    if (!shot)
        return false;
    SDL_Rect read = read_back_buffer_into(shot, 0, 0, back_buffer_width, back_buffer_height, 0, 0);
    bool ok = read.w == back_buffer_width && IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    return ok;
}

std::vector<unsigned> read_back_buffer(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return {};
    std::vector<unsigned> result(static_cast<size_t>(w) * h, 0xFF000000u);
    SDL_Surface* area = blank_argb(w, h);
    if (!area)
        return result;
    SDL_FillRect(area, nullptr, 0xFF000000u);
    read_back_buffer_into(area, x, y, w, h, 0, 0);
    for (int j = 0; j < h; ++j) {
        const Uint32* p = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(area->pixels) + j * area->pitch);
        std::copy(p, p + w, result.begin() + static_cast<long>(j) * w);
    }
    SDL_FreeSurface(area);
    return result;
}

}  // namespace platform
