#pragma once

#include "core/content_tables.h"
#include "layout/area.h"
#include "layout/icons.h"
#include "layout/mancala.h"
#include "layout/menu.h"
#include "layout/options.h"
#include "layout/pages.h"
#include "layout/quit.h"

// Where a player finds things on the screen, from the layout and the content tables the game
// takes its clicks by: a test that clicks there follows the things when they move.

struct point {
    int x = 0, y = 0;
};

constexpr point middle(const screen_area& a) { return {(a.x1 + a.x2) / 2, (a.y1 + a.y2) / 2}; }
constexpr bool inside(const screen_area& a, point p)
{
    return p.x >= a.x1 && p.x <= a.x2 && p.y >= a.y1 && p.y <= a.y2;
}

// An arrow's rectangle as the scenes use it: slot 1 up, 2 down, 3 left, 4 right.
constexpr screen_area arrow_area(int slot)
{
    const arrow_row& a = arrow_table[static_cast<size_t>(slot - 1)];
    return {a.x1, a.y1 + arrow_stored_above, a.x2, a.y2 + arrow_stored_above};
}
constexpr point arrow_point(int slot) { return middle(arrow_area(slot)); }

// A creature on the icon screen, 0 (Quarm) to 5.
constexpr point icon_point(int k)
{
    const icon_spot_type& i = icon_spots[static_cast<size_t>(k)];
    return middle({i.x1, i.y1, i.x2, i.y2});
}

// A hotspot of the world's own table, by its place in the table.
constexpr point hotspot_point(int k)
{
    const hotspot_row& h = hotspot_table[static_cast<size_t>(k)];
    return middle({h.x1, h.y1, h.x2, h.y2});
}

// An entry of the main menu's strip, centred in the right half of the screen.
constexpr screen_area menu_entry_area(menu_entry_id entry)
{
    const int x = (512 - menu_strip_width) / 2 + 512, y = (768 - menu_strip_height) / 2;
    const int top = y + menu_entry_pitch * (entry - 1);
    return {x, top, x + menu_strip_width, top + menu_entry_height};
}
constexpr point menu_entry_point(menu_entry_id entry) { return middle(menu_entry_area(entry)); }

// The options' boxes: row 0 sliding turns, 1 sound, 2 music; a box's far edges are inside it.
constexpr screen_area option_box(int row, bool on)
{
    const int x = on ? option_on_x : option_off_x, y = option_first_row_y + row * option_row_pitch;
    return {x, y, x + option_box_width, y + option_box_height};
}

// A button of the layout, a little below its top and so inside it.
constexpr point button_point(int x, int top) { return {x, top + 10}; }
constexpr point intro_continue_point = button_point(intro_continue_x, intro_continue_y);
constexpr point new_round_point = button_point(new_round_x, new_round_y);

// A dish of the mancala board: 0 and 7 the stores, 1..6 the Wizard's row left to right, 8..13
// the player's row right to left.
constexpr point dish_point(int d)
{
    const int column = d <= 7 ? d : 14 - d;
    const int row = d == 0 || d == 7 ? 0 : d < 7 ? -1 : 1;
    return {board_left + column * dish_spacing, board_mid_y + row * row_offset};
}
