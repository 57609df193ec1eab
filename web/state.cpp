// The game's state for the page's JavaScript, in the very lines lhdemo-sim prints, so that a
// test playing in the browser can read the board and the pieces as the desktop's scripted player
// does: Module.gameState() gives the `print` line, Module.gameState('pieces') the `print pieces`
// lines (one a piece, joined by newlines). Reading it never changes the game; it is called
// between the game's passes, while the game waits for the browser.
#include <emscripten.h>

#include <string>

#include "screens/state_values.h"

namespace {

// What the last call returned: the page reads it at once, before anything can call again.
std::string last_reading;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* lhdemo_state_line()
{
    last_reading = state_line();
    return last_reading.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* lhdemo_piece_lines()
{
    last_reading.clear();
    for (const std::string& line : piece_lines())
        last_reading += (last_reading.empty() ? "" : "\n") + line;
    return last_reading.c_str();
}

}  // extern "C"

namespace {

// clang-format off
EM_JS(void, offer_state, (), {
    Module['gameState'] = function(what) {
        return UTF8ToString(what === 'pieces' ? _lhdemo_piece_lines() : _lhdemo_state_line());
    };
});
// clang-format on

// Offered as the game's code starts, before its main runs.
[[maybe_unused]] const bool offered = (offer_state(), true);

}  // namespace
