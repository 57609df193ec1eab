#pragma once
#include <array>
#include <string>

#include "platform/handles.h"

// A captioned bar built once from three pictures and kept as a picture of its own.
struct button_type {
    std::string program;  // the page the button belongs to
    std::string name;     // what a press returns
    platform::Image img;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // bounds included
    int active = 0;
};

constexpr int max_buttons = 30;

// The registered buttons; they live from their creation to the end of the run.
struct button_state {
    std::array<button_type, max_buttons + 1> buttons;
    int button_count = 0;
    bool pieces_loaded = false;
    platform::Image button_left, button_middle, button_right;
};

extern button_state button_store;

// Builds and registers a button (x is its centre when centred, else its left edge; y its top).
// An empty caption shows the name. Leaves font_arial24 selected. A 31st button is fatal.
void add_button(const std::string& program, const std::string& name, const std::string& caption, int x, int y,
                int active, int centred);
void draw_buttons(const std::string& program);
// The name of the page's active button under the pointer, after showing it pressed for 200 ms
// and playing the click; empty when the pointer is over none.
std::string pressed_button(const std::string& program);
