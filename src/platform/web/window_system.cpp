#include "platform/display/window_system.h"

#include <emscripten.h>

#include "platform/context.h"

// The screen as the page has it: no display modes (the page itself goes full screen on W, as
// browsers allow only within the key's own event), and for a window the canvas, which stays the
// frame's own size while the page places and scales it.
namespace platform {

namespace {

// clang-format off
EM_JS(int, canvas_shown_width, (), {
    return Math.round(Module['canvas'].getBoundingClientRect().width * (window.devicePixelRatio || 1));
});
// clang-format on

// clang-format off
EM_JS(int, canvas_shown_height, (), {
    return Math.round(Module['canvas'].getBoundingClientRect().height * (window.devicePixelRatio || 1));
});
// clang-format on

}  // namespace

std::vector<display_mode> system_modes() { return {}; }

bool system_full_screen(int, int, int, int) { return false; }

bool system_full_screen_desktop() { return false; }

void system_window(int width, int height, int refresh)
{
    context.opened = {width, height, 32, refresh};
    context.kind = screen_kind::window;
}

// The canvas in device pixels, as the page shows it; the browser does not tell the refresh rate.
display_mode system_current() { return {canvas_shown_width(), canvas_shown_height(), 32, 0}; }

int system_desktop_refresh() { return 0; }

}  // namespace platform
