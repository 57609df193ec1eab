#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/game/reset_state.h"

// Every test of game code starts from a fresh game: the platform in simulation, every module's
// state as at start-up, content read from the generated pack and saves in a folder of its own.
class game_test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The shared pictures and fonts and the content tables, as start-up loads them.
    void load_content();
    // A file in this test's save folder.
    std::string save_path(const std::string& name) const;
    std::string save_dir;
};

// Thrown when the game asks for more input than a test fed it.
struct input_exhausted {};
// Gives the game input step by step: each step runs when the game next waits for an event with
// nothing queued (so a blocking sequence sees the steps one after another, with the pointer where
// that step put it). A step may queue events or run time; after the last, input_exhausted.
// The result counts the steps given so far.
std::shared_ptr<size_t> feed_input(std::vector<std::function<void()>> steps);
// A step that moves the pointer to (x, y) and presses a mouse button there.
std::function<void()> click_step(int x, int y, int button = 1);

// The generated content pack, with a trailing slash.
std::string content_dir();
// A new empty folder under the system's temporary folder, with a trailing slash.
std::string make_temp_dir(const std::string& stem);
// A process number that no process has: a child's that has ended and been reaped.
int ended_pid();
// The whole contents of a file ("" when it cannot be read).
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);
