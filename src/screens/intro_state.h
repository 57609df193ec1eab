#pragma once

// Where the intro's pages stand, apart from the screen itself: the menu opens the intro again at
// its first page.

// Lives for the whole run.
struct intro_state {
    int intro_page = 1;
    int intro_ready = 0;
};

extern intro_state intro;
