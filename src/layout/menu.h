#pragma once

#include "layout/area.h"

// The main menu: a strip of nine entries centred in the right half of the screen, the Wizard on
// the left and, under him, the books' help. The generator draws the strip, the Wizard and the
// dark veil behind the help to fit.
inline constexpr int menu_entry_count = 9;
inline constexpr int menu_strip_width = 311, menu_strip_height = 696;
inline constexpr int menu_entry_height = 57, menu_entry_pitch = 79;
// The entries from the top, in the order the generator writes their words on the strip.
enum menu_entry_id : int {
    menu_intro = 1,
    menu_options,
    menu_puzzle_book,
    menu_puzzle_notes,
    menu_game_book,
    menu_how_to_play,
    menu_how_to_win,
    menu_credits,
    menu_quit,
};
inline constexpr int menu_wizard_x = 18, menu_wizard_y = 47;
// The help's column: 20-pixel text from its top, wrapped to its width.
inline constexpr int menu_help_x = 55, menu_help_y = 352, menu_help_width = 502;
// Where the Wizard himself stands inside his picture, in screen pixels: below the first lines of
// the intro pages' left column and left of the player's icon, so no line of the intro crosses him.
// The rest of the picture is the veil behind the menu's help.
inline constexpr screen_area menu_wizard_figure{18, 200, 318, 716};
