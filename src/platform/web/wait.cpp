#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/context.h"

// The page runs the game on its one thread, which must go back to the browser between events:
// waiting puts the game's stack aside (ASYNCIFY) until a timer tick or the player's input has
// arrived, and the page is idle meanwhile. The page being hidden or left is told to the game as
// SDL tells an application going to the background, on which the game saves.
namespace platform {

namespace {

// Sleeps until woken, or a second at the most (a tick is never that far away); the game's stack
// waits meanwhile and the page is idle.
// clang-format off
EM_ASYNC_JS(void, sleep_until_woken, (int most_ms), {
    await new Promise(function(resolve) {
        var timer = 0;
        var wake = function() {
            clearTimeout(timer);
            Module['lhdemoWake'] = null;
            resolve();
        };
        timer = setTimeout(wake, most_ms);
        Module['lhdemoWake'] = wake;
    });
});
// clang-format on

// Called inside SDL_PushEvent, from the browser's handler of the input or the timer; the game
// goes on once that handler has returned.
// clang-format off
EM_JS(void, wake_sleeper, (), {
    if (Module['lhdemoWake'])
        Module['lhdemoWake']();
});
// clang-format on

int SDLCALL on_event(void*, SDL_Event*)
{
    wake_sleeper();
    return 1;
}

// The page may be closed without a word from now on: the game saves on SDL's word for that.
void going_away()
{
    SDL_Event going{};
    going.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&going);
}

EM_BOOL on_visibility(int, const EmscriptenVisibilityChangeEvent* e, void*)
{
    if (e->hidden)
        going_away();
    return EM_FALSE;
}

// A reload, a closed tab or another address: the earliest word of it, while there is still time
// to store a save.
const char* on_leaving(int, const void*, void*)
{
    going_away();
    return nullptr;
}

// The platform start these were set up for (SDL forgets its watchers when it quits).
long watched_start = 0;

}  // namespace

bool ticks_come_as_events() { return true; }

// The timer's ticks wake the page, so no limit is needed.
bool wait_for_event(SDL_Event& e, int)
{
    if (watched_start != context.generation) {
        SDL_AddEventWatch(on_event, nullptr);
        emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, on_visibility);
        emscripten_set_beforeunload_callback(nullptr, on_leaving);
        watched_start = context.generation;
    }
    // Pump and peek, as the desktop's poll does (events.cpp).
    for (;;) {
        SDL_PumpEvents();
        if (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
            return true;
        sleep_until_woken(1000);
    }
}

}  // namespace platform
