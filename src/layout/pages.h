#pragma once

// The demo notices: a page over the whole width of the screen from below its top, in Tahoma 40
// (lines 40 high). The generator's panel behind the books' notices fits these lines.
inline constexpr int demo_page_top = 190;
inline constexpr int demo_page_width = 1024;
inline constexpr int demo_page_bottom = 768;
inline constexpr int demo_line_height = 40;

// The intro's "continue" button: centred on x, its top at y; the intro's text stays clear of it.
inline constexpr int intro_continue_x = 757, intro_continue_y = 633;
