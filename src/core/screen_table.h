#pragma once
#include <string>
#include <vector>

// The screens the main loop dispatches to: one row a screen name, run once per pass.
struct screen_entry {
    const char* name;
    void (*run)();
};

// Defined with the screens themselves, above the core; a name without a row gets a blank pass.
const std::vector<screen_entry>& screen_table();

// Whether the table has a row of this name.
bool is_screen_name(const std::string& name);
// Where a way back may lead: the name when it is a screen of the table, else the scene, so that a
// stale or damaged name never leaves the player on a blank pass.
std::string screen_or_scene(const std::string& name);
