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
