/*
 * Lets the player switch slides, sound and music on or off over the menu's backdrop. Drawing and
 * clicking walk the same table of pointers into app, so a click changes the live setting at once
 * and its mark moves on the next pass. The settings are written to file on the right click that
 * leads back to the menu.
 */
#include "screens/options_screen.h"

#include <array>

#include "core/helpers.h"
#include "core/options_file.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "layout/options.h"
#include "platform/drawing/draw.h"
#include "platform/pictures/image.h"
#include "presentation/sound.h"
#include "screens/menu.h"

options_screen_state options_screen_pictures;

namespace {

constexpr int panel_x = options_panel_x, panel_y = options_panel_y;
constexpr int first_row_y = option_first_row_y, row_pitch = option_row_pitch;
constexpr int on_x = option_on_x, off_x = option_off_x;
constexpr int box_width = option_box_width, box_height = option_box_height;

// These numbers index the table from option_rows and set the height of each row on the panel, so
// all three must keep the same order.
enum option_row { row_slide = 0, row_sound = 1, row_music = 2 };

std::array<int*, 3> option_rows() { return {&app.slide_option, &app.sound_option, &app.music_option}; }

// Rows count from 0: music, row 2, lies two pitches below the first.
int row_top(int row) { return first_row_y + row_pitch * row; }

void load_pictures()
{
    options_screen_state& p = options_screen_pictures;
    p.options_image = platform::load_image(app.data_dir + "images/options/options.png");
    p.option_on_image = platform::load_image(app.data_dir + "images/options/on.png", 0);
    p.option_off_image = platform::load_image(app.data_dir + "images/options/off.png", 0);
}

// Each row has an "on" and an "off" box at the same height. A click sets the value of the box it
// hits, so clicking the box already marked leaves the setting as it is.
void click_boxes()
{
    const std::array<int*, 3> options = option_rows();
    for (int row = 0; row < static_cast<int>(options.size()); ++row) {
        const int y = row_top(row);
        int value = -1;
        if (mouse_in_rect(on_x, y, on_x + box_width, y + box_height))
            value = 1;
        else if (mouse_in_rect(off_x, y, off_x + box_width, y + box_height))
            value = 0;
        // Still -1 means the pointer is in neither box of this row, so the next row is tried; a
        // click outside them all changes nothing.
        if (value < 0)
            continue;
        *options[row] = value;
        // Sound off silences the sea at once, not when the player is back in a scene.
        if (row == row_sound)
            update_ambient();
        return;
    }
}

}  // namespace

void options_screen()
{
    options_screen_state& p = options_screen_pictures;
    draw_menu_backdrop();
    // One picture stands for all three, as they are loaded together.
    if (!p.options_image)
        load_pictures();
    const int saved_blend = platform::get_blend();
    platform::set_blend(platform::blend_alpha);
    platform::draw_image(p.options_image, panel_x, panel_y);
    platform::set_blend(saved_blend);

    const std::array<int*, 3> options = option_rows();
    // Just one mark is drawn per row, in the column of the current value.
    for (int row = 0; row < static_cast<int>(options.size()); ++row) {
        const float y = static_cast<float>(row_top(row));
        if (*options[row])
            platform::draw_image(p.option_on_image, on_x, y);
        else
            platform::draw_image(p.option_off_image, off_x, y);
    }

    if (app.left_click)
        click_boxes();
    if (app.right_click) {
        app.right_click = 0;
        app.screen = screen::menu;
        save_options();
    }
}
