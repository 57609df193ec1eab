#pragma once
#include <gtest/gtest.h>

#include <string>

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

// Resets the state of every module to its start-up values.
void reset_game_state();
// The generated content pack, with a trailing slash.
std::string content_dir();
// A new empty folder under the system's temporary folder, with a trailing slash.
std::string make_temp_dir(const std::string& stem);
// The whole contents of a file ("" when it cannot be read).
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);
