#include <SDL.h>

#include <cstdio>

#include "platform/context.h"
#include "platform/system/system.h"

// How the game says its last words and ends, on the desktop (web/ending.cpp in the browser).
namespace platform {

void exit_program(int status) { throw program_exit{status}; }

void message_box(const std::string& title, const std::string& text)
{
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    std::fflush(stderr);
    if (context.started && context.mode == run_mode::player)
        SDL_ShowSimpleMessageBox(0, title.c_str(), text.c_str(), context.window_shown ? context.window : nullptr);
}

}  // namespace platform
