#pragma once
#include <cstdint>
#include <string>

// Starting and ending the platform, and the two ways the game runs.
//
// player:     a real window, the real clock, a 50 Hz timer posting events, real audio (or silence
//             when there is no audio device).
// simulation: headless (SDL's dummy video driver, or SDL_VIDEODRIVER=offscreen when it is already
//             set), a virtual millisecond clock that only moves when told, scripted input
//             (events.h), a fixed random seed, and sounds that are decoded and logged but played
//             against the virtual clock.
// Everything else is the same code in both, the drawing above all: every frame is composed by
// the platform's own compositor (drawing/frame.h) and shown in the window (display/show.h).
namespace platform {

enum class run_mode { player, simulation };

// Thrown by exit_program. main() (or a test) catches it, calls stop_platform and returns status.
struct program_exit {
    int status = 0;
};

// Starts video, audio, fonts and pictures and creates the (hidden) window and the 1024 × 768
// frame. Safe to call again after stop_platform (tests do).
void start_platform(run_mode mode);
void stop_platform();
bool platform_started();
bool simulation();

void set_window_title(const std::string& title);

// The folder holding the running executable, with a trailing slash; "" when the system cannot
// tell. Works before start_platform.
std::string program_folder();

// Ends the program: throws program_exit{status}. Nothing below the caller runs on.
[[noreturn]] void exit_program(int status);

// A modal message box with the title and text. The text also goes to standard error, and only
// there when no display can show a box (simulation, no window system).
void message_box(const std::string& title, const std::string& text);

}  // namespace platform
