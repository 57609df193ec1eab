#pragma once

#include "platform/handles.h"

// The title, the choice of a creature, and the corner icon that opens the menu.

// Lives for the whole run; each screen runs once per run.
struct title_icons_state {
    int title_state = 0;
    platform::Image title_word_1, title_word_2;
    float title_alpha = 0;
    int icon_state = -1;
    platform::Image icon_sheet_image;
    float icon_alpha = 0;
    int icon_time = 0;
    platform::Image icon_glow_image;
    int icon_glow_x = 0, icon_glow_y = 0;
    platform::Image icon_big_image;
};

extern title_icons_state title_icons;

void title_screen();
void icon_screen();
void draw_corner_icon();
