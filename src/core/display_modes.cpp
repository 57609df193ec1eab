/*
 * Chooses a display mode from the platform's list and opens it, falling back to the desktop's own
 * mode in full screen. The choice itself touches no global state: `open_display` passes in the
 * list and the settings from `app`.
 */
#include "core/display_modes.h"

#include <string>

#include "core/state.h"
#include "platform/drawing/draw.h"

namespace {

// The first match in list order wins. The result carries the refresh asked for, not the one in the
// list: with `any_refresh`, a 75 Hz mode found for a request of 60 is returned as 60.
mode_choice first_mode(const std::vector<platform::display_mode>& modes, int width, int height, int depth, int refresh,
                       bool any_refresh)
{
    for (const platform::display_mode& m : modes)
        if (m.width == width && m.height == height && m.depth == depth && (any_refresh || m.refresh == refresh))
            return {true, {width, height, depth, refresh}};
    return {};
}

}  // namespace

mode_choice choose_display_mode(const std::vector<platform::display_mode>& modes, int width, int height, int windowed,
                                int refresh_rate)
{
    // A window needs no entry in the list, so this succeeds even when the list is empty.
    if (windowed)
        return {true, {width, height, 0, 60}};
    // With a rate of 75, a 16-bit mode at 75 Hz is taken only if no 32-bit one has that rate;
    // other rates never match.
    if (refresh_rate != 0) {
        const mode_choice deep = first_mode(modes, width, height, 32, refresh_rate, false);
        if (deep.found)
            return deep;
        return first_mode(modes, width, height, 16, refresh_rate, false);
    }
    return first_mode(modes, width, height, 16, 60, true);
}

bool open_display(int width, int height)
{
    const mode_choice c = choose_display_mode(platform::list_display_modes(), width, height, app.windowed,
                                              app.refresh_rate);
    // Reached by a failed search and by a refused mode alike, the fallback below is skipped for a
    // window, which then returns false.
    if (c.found && platform::open_display(c.mode.width, c.mode.height, c.mode.depth, c.mode.refresh))
        return true;
    // No mode of the size at the wanted rate (virtual displays, panels with only their own mode,
    // a rate the system cannot tell): full screen all the same, on the desktop's mode, scaled.
    return !app.windowed && platform::open_desktop_full_screen(width, height);
}

void show_display_info()
{
    const platform::display_mode d = platform::current_display();
    app.status_message = "width:" + std::to_string(d.width) + " height:" + std::to_string(d.height) +
                         " depth:" + std::to_string(d.depth) + " freq:" + std::to_string(d.refresh) + " " +
                         std::to_string(platform::get_blend()) + " shown:" + platform::show_way();
}
