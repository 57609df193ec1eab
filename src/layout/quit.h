#pragma once

#include "layout/area.h"

// The quit question: its picture's place and the two regions the game takes clicks in, which
// the generator paints the answers into.
inline constexpr int quit_picture_x = 376, quit_picture_y = 327;
inline constexpr screen_area quit_stay_area = {417, 342, 498, 421};
inline constexpr screen_area quit_leave_area = {527, 358, 605, 407};
