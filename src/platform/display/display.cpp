/*
 * Opens and switches the display, presents frames, reads the back buffer and converts pointer
 * positions, keeping its state in `context`. Each function branches on simulation where the real
 * system would be asked, and then uses `simulated` instead. An opening detaches the frame, changes
 * the mode or window, and on success ends in opened_at, which records the size the game asked for
 * and invalidates the back buffer. Presenting first finishes the frame and goes on to the window
 * only if there is something to show.
 */
#include "platform/display/display.h"

#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "platform/context.h"
#include "platform/display/frame_report.h"
#include "platform/display/scale.h"
#include "platform/display/show.h"
#include "platform/display/window_system.h"
#include "platform/drawing/frame.h"
#include "platform/pictures/pixels.h"

namespace platform {

namespace {

// Settings of the simulated hardware; kept across restarts of the platform.
struct simulated_display_type {
    std::vector<display_mode> modes{{1024, 768, 32, 60}};
    display_mode desktop{1024, 768, 32, 60};
};

simulated_display_type simulated;

// Where the picture lies inside the window now. Without a window the size passed on is 0 × 0, so
// callers must not divide by the box's sides unchecked.
SDL_Rect window_letterbox()
{
    int w = 0, h = 0;
    if (context.window)
        SDL_GetWindowSize(context.window, &w, &h);
    return picture_box(w, h);
}

// Safe to repeat: open_display calls it before placing a window, and the later call from opened_at
// then does nothing.
void show_window()
{
    if (context.window_shown)
        return;
    SDL_ShowWindow(context.window);
    context.window_shown = true;
}

// Simulation: only the state changes; the dummy window takes the size so that presenting and
// the pointer letterbox alike.
bool simulate_opening(int width, int height, int depth, int refresh)
{
    if (depth > 0) {
        int chosen = pick_mode(simulated.modes, width, height, depth, refresh);
        // A negative index means no mode fits; leaving here keeps the opened mode and kind as they
        // were.
        if (chosen < 0)
            return false;
        context.opened = simulated.modes[chosen];
        context.kind = screen_kind::mode;
    } else {
        // The fitted size may be smaller than the one asked for. It goes into context.opened,
        // while opened_at still records the asked size as the logical one.
        const screen_rect place = fit_window({0, 0, simulated.desktop.width, simulated.desktop.height}, {}, width,
                                             height);
        context.opened = {place.w, place.h, 32, simulated.desktop.refresh};
        context.kind = screen_kind::window;
    }
    SDL_SetWindowSize(context.window, context.opened.width, context.opened.height);
    return true;
}

// The common end of every successful opening. The logical size is what the caller asked for, even
// if the screen differs: 800 × 600 on a 1024 × 768 desktop stays 800 × 600 for graphics_width and
// graphics_height.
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

std::vector<display_mode> list_display_modes() { return simulation() ? simulated.modes : system_modes(); }

void set_simulated_modes(const std::vector<display_mode>& modes) { simulated.modes = modes; }

void set_simulated_desktop_refresh(int hz) { simulated.desktop.refresh = hz; }

// Leaves context.opened alone, so current_display shows the change only after the next opening,
// whereas desktop_refresh_rate reports the new rate at once.
void set_simulated_desktop(const display_mode& mode) { simulated.desktop = mode; }

bool open_display(int width, int height, int depth, int refresh)
{
    if (!context.started || width <= 0 || height <= 0)
        return false;
    // The window's surface goes with its old size and mode.
    detach_frame();
    if (simulation()) {
        if (!simulate_opening(width, height, depth, refresh))
            return false;
    } else if (depth > 0) {
        if (!system_full_screen(width, height, depth, refresh))
            return false;
    } else {
        show_window();
        system_window(width, height, refresh);
    }
    opened_at(width, height);
    return true;
}

bool open_desktop_full_screen(int width, int height)
{
    if (!context.started || width <= 0 || height <= 0)
        return false;
    detach_frame();
    if (simulation()) {
        context.opened = simulated.desktop;
        context.kind = screen_kind::desktop;
        SDL_SetWindowSize(context.window, simulated.desktop.width, simulated.desktop.height);
    } else if (!system_full_screen_desktop()) {
        return false;
    }
    opened_at(width, height);
    return true;
}

display_mode current_display()
{
    // Before the start this gives the defaults of context: 1024 × 768 × 32 with refresh 0.
    if (!context.started || simulation())
        return context.opened;
    return system_current();
}

bool full_screen() { return context.kind != screen_kind::window; }

int graphics_width() { return context.logical_width; }

int graphics_height() { return context.logical_height; }

int desktop_refresh_rate()
{
    if (simulation())
        return simulated.desktop.refresh;
    return context.started ? system_desktop_refresh() : 0;
}

void present()
{
    if (!context.started)
        return;
    // Returns before finish_frame, so the frame counts as presented but count_frame never hears of
    // it.
    if (!context.drawing) {
        ++context.frames;
        return;
    }
    // Counted before it is known whether the frame will be shown, so repeated still frames advance
    // presented_frames but not shown_frames.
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

// Subtracts the letterbox offset, then scales. Multiplying before dividing keeps the precision:
// with a box 512 wide at x = 100, window x 356 gives 256 * 1024 / 512 = 512.
void window_to_back_buffer(int wx, int wy, int& x, int& y)
{
    SDL_Rect box = window_letterbox();
    long px = static_cast<long>(wx - box.x) * back_buffer_width;
    long py = static_cast<long>(wy - box.y) * back_buffer_height;
    // Floor division, so a point just left of the picture does not round to column 0 from -0.5.
    auto floor_div = [](long a, long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    // The lower limit of 1 on the divisor guards against an empty box, and the clamp brings points
    // on the letterbox bars to the nearest edge of the picture.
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
    // Stored even before the start and in simulation, where no real pointer is moved.
    context.pointer_x = std::clamp(x, 0, back_buffer_width - 1);
    context.pointer_y = std::clamp(y, 0, back_buffer_height - 1);
    if (!context.started || simulation())
        return;
    // To the centre of the back-buffer pixel in window coordinates.
    SDL_Rect box = window_letterbox();
    // The half pixel makes the trip back through window_to_back_buffer land on the same column
    // when the picture is enlarged. With a box 1536 wide at 0, column 1 goes to 2.25, cut to 2,
    // which maps back to 1; without the half it would go to 1 and map back to 0.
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
    // A read narrower than the back buffer fails before any file is written, since && then skips
    // IMG_SavePNG.
    bool ok = read.w == back_buffer_width && IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    return ok;
}

std::vector<unsigned> read_back_buffer(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return {};
    // For a positive size the result always has w * h entries; if the surface cannot be made they
    // are all opaque black.
    std::vector<unsigned> result(static_cast<size_t>(w) * h, 0xFF000000u);
    SDL_Surface* area = blank_argb(w, h);
    if (!area)
        return result;
    // Pixels the read does not fill, as when the rectangle reaches past the back buffer, start as
    // opaque black.
    SDL_FillRect(area, nullptr, 0xFF000000u);
    read_back_buffer_into(area, x, y, w, h, 0, 0);
    for (int j = 0; j < h; ++j) {
        // The pitch is in bytes and may exceed w * 4, so each row's start is computed on a byte
        // pointer and only w pixels are copied.
        const Uint32* p = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(area->pixels) + j * area->pitch);
        std::copy(p, p + w, result.begin() + static_cast<long>(j) * w);
    }
    SDL_FreeSurface(area);
    return result;
}

}  // namespace platform
