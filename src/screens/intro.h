#pragma once

#include "screens/intro_state.h"

// The intro: four pages of welcome over the menu's backdrop, turned by their "continue" button.

void intro_screen();
