#include "platform/display/display_loss.h"

#include <SDL.h>
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>

#include "platform/context.h"

namespace platform {

namespace {

// Xlib's types as far as the handler needs them; the library is SDL's, reached where SDL loaded it.
using x_display = void;
using io_error_handler = int (*)(x_display*);
using set_io_error_handler = io_error_handler (*)(io_error_handler);
using display_string = char* (*)(x_display*);

// How long a thread other than the main one waits for the main thread to notice the loss too
// (and save) before it ends the program itself.
constexpr int other_thread_wait_ms = 3000;

void (*game_handler)(const std::string&) = nullptr;
display_string name_of = nullptr;
pthread_t main_thread;
std::atomic<bool> lost{false};

extern "C" int display_gone(x_display* display)
{
    const std::string name = name_of && display ? name_of(display) : "";
    if (!pthread_equal(pthread_self(), main_thread)) {
        for (int waited = 0; waited < other_thread_wait_ms; waited += 10)
            ::usleep(10000);
        std::fprintf(stderr, "lost the display %s\n", name.c_str());
        end_at_once(1);
    }
    // A second loss while the first is being handled (a save that reached for the display).
    if (lost.exchange(true))
        end_at_once(1);
    if (game_handler)
        game_handler(name);
    else
        std::fprintf(stderr, "lost the display %s\n", name.c_str());
    end_at_once(1);
}

}  // namespace

void watch_for_display_loss()
{
    main_thread = pthread_self();
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0)
        return;
    // Loaded by SDL already: its copy is the one whose handler counts.
    void* xlib = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib)
        return;
    auto set_handler = reinterpret_cast<set_io_error_handler>(::dlsym(xlib, "XSetIOErrorHandler"));
    name_of = reinterpret_cast<display_string>(::dlsym(xlib, "XDisplayString"));
    if (set_handler)
        set_handler(display_gone);
}

void on_display_lost(void (*handler)(const std::string& display)) { game_handler = handler; }

bool display_lost() { return lost; }

void end_at_once(int status)
{
    std::fflush(nullptr);
    ::_exit(status);
}

}  // namespace platform
