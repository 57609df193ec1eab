#pragma once

// The intro: four pages of welcome over the menu's backdrop, turned by their "continue" button.

// Lives for the whole run; the menu opens the intro again at its first page.
struct intro_state {
    int intro_page = 1;
    int intro_ready = 0;
};

extern intro_state intro;

void intro_screen();
