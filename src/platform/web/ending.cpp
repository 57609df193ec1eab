#include <emscripten.h>

#include <cstdio>

#include "platform/system/system.h"

// How the game says its last words and ends, in the browser: the page shows them (SDL's box
// would be the browser's alert, which stops the page), and is told the game is ending, once
// everything is saved and before the platform stops, so that it can say goodbye over the last
// frame (Module.showMessage and Module.gameEnded, page.js).
namespace platform {

namespace {

// clang-format off
EM_JS(void, page_message, (const char* title, const char* text), {
    if (Module['showMessage'])
        Module['showMessage'](UTF8ToString(title), UTF8ToString(text));
});
// clang-format on

// clang-format off
EM_JS(void, page_game_ended, (int status), {
    if (Module['gameEnded'])
        Module['gameEnded'](status);
});
// clang-format on

}  // namespace

void exit_program(int status)
{
    page_game_ended(status);
    throw program_exit{status};
}

void message_box(const std::string& title, const std::string& text)
{
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    std::fflush(stderr);
    page_message(title.c_str(), text.c_str());
}

}  // namespace platform
