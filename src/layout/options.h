#pragma once

// The options screen: a panel with three rows (sliding turns, sound, music), each an "on" and an
// "off" box where the game takes clicks; the generator paints the boxes there.
inline constexpr int options_panel_x = 557, options_panel_y = 87;
inline constexpr int option_first_row_y = 159, option_row_pitch = 217;
inline constexpr int option_on_x = 602, option_off_x = 761;
// A box's far edges are inside it: the on box runs from 602 to 731 inclusive.
inline constexpr int option_box_width = 129, option_box_height = 74;
