#include "platform/input/events.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <deque>

#include "platform/context.h"
#include "platform/display/show.h"
#include "platform/drawing/frame.h"
#include "platform/system/clock.h"

namespace platform {

namespace {

// Reset at every start.
struct event_state_type {
    std::deque<event> queue;  // simulation: scripted input, oldest first
    int tick_ms = 20;         // 1000 / hz
    long long run_until = 0;  // simulation: ticks are due while the clock is before this
    long pushes = 0;          // simulation: events queued so far, to see whether the source gave any
    SDL_TimerID timer = 0;    // where ticks come as events (ticks_come_as_events)
    Uint32 tick_event = 0;    // the SDL event type of such a tick
    bool ticking = false;     // otherwise: ticks are due from next_tick on (SDL_GetTicks64)
    Uint64 next_tick = 0;
};

event_state_type event_state;
// The scripted input is a setting of the driver: it is kept across restarts.
std::function<void()> input_source;
// Set by the timer thread when it posts a tick, cleared when the tick is taken: at most one
// tick waits, so a long blocking sequence is not followed by a burst of passes.
std::atomic<bool> tick_waiting{false};
std::atomic<Uint32> tick_event_type{0};

Uint32 on_tick(Uint32 interval, void*)
{
    if (!tick_waiting.exchange(true)) {
        SDL_Event e{};
        e.type = tick_event_type.load();
        if (SDL_PushEvent(&e) != 1)
            tick_waiting = false;
    }
    return interval;
}

int virtual_key(const SDL_Keysym& key)
{
    SDL_Keycode k = key.sym;
    if (k >= SDLK_a && k <= SDLK_z)
        return 'A' + static_cast<int>(k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9)
        return '0' + static_cast<int>(k - SDLK_0);
    switch (k) {
    case SDLK_ESCAPE: return key_escape;
    case SDLK_F2: return key_f2;
    case SDLK_LCTRL: return key_lctrl;
    case SDLK_RCTRL: return key_rctrl;
    default: return 0xFF;  // still a key, for "press any key"
    }
}

void track_pointer(int wx, int wy) { window_to_back_buffer(wx, wy, context.pointer_x, context.pointer_y); }

// False for SDL events the game has no use for (key repeats, window housekeeping, text input,
// devices coming and going), so they cause no pass. Those that say the window lost its picture
// only make the next present show it again.
bool translate(const SDL_Event& e, event& out)
{
    out = event{};
    switch (e.type) {
    case SDL_QUIT: out.kind = event_kind::terminate; return true;
    case SDL_APP_WILLENTERBACKGROUND: out.kind = event_kind::suspend; return true;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            context.close_requested = true;
            out.kind = event_kind::other;
            return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window_size_changed();
            request_repaint();
            return false;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // The window lost its picture (or never had it at this size): the next present
            // shows its frame whole, also when it is the frame shown before. No pass of its
            // own: the next timer tick comes within 20 ms.
            request_repaint();
            return false;
        default: return false;
        }
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: request_repaint(); return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (e.key.repeat)
            return false;
        out.kind = e.type == SDL_KEYDOWN ? event_kind::key_down : event_kind::key_up;
        out.key = virtual_key(e.key.keysym);
        return true;
    case SDL_MOUSEMOTION:
        track_pointer(e.motion.x, e.motion.y);
        out.kind = event_kind::other;
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        track_pointer(e.button.x, e.button.y);
        out.kind = event_kind::other;
        if (e.button.button == SDL_BUTTON_LEFT)
            out.button = mouse_left;
        if (e.button.button == SDL_BUTTON_RIGHT)
            out.button = mouse_right;
        if (e.button.button == SDL_BUTTON_MIDDLE)
            out.button = mouse_middle;
        if (out.button)
            out.kind = e.type == SDL_MOUSEBUTTONDOWN ? event_kind::mouse_down : event_kind::mouse_up;
        return true;
    case SDL_MOUSEWHEEL: out.kind = event_kind::other; return true;
    default:
        if (e.type == event_state.tick_event && e.type != 0) {
            tick_waiting = false;
            out.kind = event_kind::timer;
            return true;
        }
        return false;
    }
}

// Pump and peek rather than SDL_PollEvent: its end-of-poll marker stays queued when we stop at
// the first useful event, and the next poll would then miss what came after it.
bool poll_sdl(event& out)
{
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
        if (translate(e, out))
            return true;
    return false;
}

event tick()
{
    sim_advance_clock(event_state.tick_ms);
    return event{event_kind::timer, 0, 0};
}

event wait_simulated()
{
    event out;
    for (;;) {
        if (!event_state.queue.empty()) {
            out = event_state.queue.front();
            event_state.queue.pop_front();
            return out;
        }
        if (poll_sdl(out))
            return out;
        if (millisecs() < event_state.run_until)
            return tick();
        if (input_source) {
            long pushes = event_state.pushes;
            long long until = event_state.run_until;
            input_source();
            if (event_state.pushes != pushes || event_state.run_until != until)
                continue;
        }
        return tick();
    }
}

}  // namespace

void start_events()
{
    event_state = event_state_type{};
    event_state.tick_event = SDL_RegisterEvents(1);
    if (event_state.tick_event == static_cast<Uint32>(-1))
        event_state.tick_event = 0;
    tick_event_type = event_state.tick_event;
    tick_waiting = false;
}

void stop_events()
{
    if (event_state.timer)
        SDL_RemoveTimer(event_state.timer);
    event_state = event_state_type{};
    tick_waiting = false;
}

void start_frame_timer(int hz)
{
    if (event_state.timer)
        SDL_RemoveTimer(event_state.timer);
    event_state.timer = 0;
    event_state.ticking = false;
    if (hz <= 0)
        return;
    event_state.tick_ms = std::max(1, 1000 / hz);
    if (!context.started || simulation())
        return;
    if (!ticks_come_as_events()) {
        event_state.ticking = true;
        event_state.next_tick = SDL_GetTicks64() + static_cast<Uint64>(event_state.tick_ms);
        return;
    }
    if (event_state.tick_event == 0)
        return;
    tick_waiting = false;
    event_state.timer = SDL_AddTimer(static_cast<Uint32>(event_state.tick_ms), on_tick, nullptr);
}

event wait_event()
{
    if (!context.started)
        return event{event_kind::terminate, 0, 0};
    if (simulation())
        return wait_simulated();
    for (;;) {
        int timeout = -1;
        if (event_state.ticking) {
            const Uint64 now = SDL_GetTicks64(), tick = static_cast<Uint64>(event_state.tick_ms);
            if (now >= event_state.next_tick) {
                // At most one tick is owed: after a long blocking sequence the beat starts afresh.
                event_state.next_tick = now - event_state.next_tick >= tick ? now + tick : event_state.next_tick + tick;
                return event{event_kind::timer, 0, 0};
            }
            timeout = static_cast<int>(event_state.next_tick - now);
        }
        SDL_Event e;
        if (!wait_for_event(e, timeout)) {
            if (timeout < 0)
                return event{event_kind::other, 0, 0};
            continue;  // the next tick is due
        }
        event out;
        if (translate(e, out))
            return out;
    }
}

bool poll_event(event& e)
{
    if (!context.started)
        return false;
    if (!simulation())
        return poll_sdl(e);
    // A script's next input is due once its last wait has run out on the clock, which a polling
    // sequence moves on by its own sleeps.
    if (event_state.queue.empty() && input_source && millisecs() >= event_state.run_until)
        input_source();
    if (!event_state.queue.empty()) {
        e = event_state.queue.front();
        event_state.queue.pop_front();
        return true;
    }
    return poll_sdl(e);
}

void flush_mouse_clicks()
{
    std::erase_if(event_state.queue, [](const event& e) { return e.kind == event_kind::mouse_down; });
    if (!context.started)
        return;
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_MOUSEBUTTONDOWN);
}

void drop_input_of_blocking_frames()
{
    std::erase_if(event_state.queue,
                  [](const event& e) { return e.kind == event_kind::mouse_down || e.kind == event_kind::key_down; });
    if (!context.started)
        return;
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_KEYDOWN);
    SDL_FlushEvent(SDL_TEXTINPUT);
    SDL_FlushEvent(SDL_MOUSEBUTTONDOWN);
}

int pointer_x() { return context.pointer_x; }

int pointer_y() { return context.pointer_y; }

void sim_push_event(const event& e)
{
    event_state.queue.push_back(e);
    ++event_state.pushes;
}

void sim_move_pointer(int x, int y)
{
    context.pointer_x = std::clamp(x, 0, back_buffer_width - 1);
    context.pointer_y = std::clamp(y, 0, back_buffer_height - 1);
    sim_push_event(event{event_kind::other, 0, 0});
}

void sim_window_motion(int wx, int wy)
{
    if (!context.started)
        return;
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(context.window);
    e.motion.x = wx;
    e.motion.y = wy;
    SDL_PushEvent(&e);
    ++event_state.pushes;
}

void sim_expose_window()
{
    if (!context.started)
        return;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    e.window.windowID = SDL_GetWindowID(context.window);
    SDL_PushEvent(&e);
    ++event_state.pushes;
}

void sim_run_for(int ms)
{
    if (ms <= 0)
        return;
    event_state.run_until = std::max<long long>(event_state.run_until, millisecs()) + ms;
}

void sim_set_input_source(std::function<void()> source) { input_source = std::move(source); }

}  // namespace platform
