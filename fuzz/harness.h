#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// What the fuzz targets share: the game in simulation over the generated content, started once a
// process, with a save folder of its own in memory. A target writes the fuzzed bytes where the
// game reads them, calls the game's own reader and then what the game does next with the result.
// The game ending itself (quitting, or its fatal error with its message and exit status 3) is an
// accepted outcome; a crash, a hang, a sanitizer report or a broken invariant (fuzz::require) is
// a finding.
namespace fuzz {

// Starts the platform, loads the shared pictures, fonts and content tables. Idempotent.
void start_game();
// Every module back to its state after start_game, or after the last keep_warm; the pictures,
// fonts and tables are kept.
void reset_game();
// From now on reset_game keeps the pictures that the screens have loaded so far (as a running game
// keeps them); the players' progress and the shared state go back to the start.
void keep_warm();
// The save folder (app.save_dir), with a trailing slash.
const std::string& save_dir();
// A data folder that is the generated content except for the file at `relative`, which is a
// plain file of its own for the target to write; app.data_dir points at it. Returns its path.
std::string data_file_of_own(const std::string& relative);
void write_file(const std::string& path, const uint8_t* data, size_t size);
// Runs a step of the game; false when the game ended itself (quitting, or a fatal error): the
// display is then the game's again for the next input.
bool run_game(const std::function<void()>& step);
// One pass of the current screen, the pointer at (x, y) (clamped to the screen), with a left or
// right click when asked (the frame is drawn; presenting it would test nothing read from a file).
void pass_at(int x, int y, bool left = false, bool right = false);
// A broken invariant: reported as a finding (the process aborts).
void require(bool holds, const char* what);

}  // namespace fuzz
