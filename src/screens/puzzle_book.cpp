/*
 * Draws the grid of found puzzles and turns a click on one into play. Each pass draws the page
 * first, then hands a left click to the cells and a right click to the menu. Drawing and hit
 * testing both take their rectangles from book_cell, so the two must keep using it together.
 */
#include "screens/puzzle_book.h"

#include "core/helpers.h"
#include "core/minigames.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "core/world_records.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "platform/pictures/image.h"
#include "presentation/text_helpers.h"
#include "presentation/text_pages.h"
#include "screens/game_book.h"
#include "screens/menu.h"
#include "world/scene_model.h"

namespace {

constexpr int caption_below_cell = 9;
constexpr int puzzle_demo_page = 3;

bool holds_puzzle(int n) { return n <= puzzle_count() && !world.puzzles[n].name.empty(); }

// Sets the scene directly instead of through go_to_scene, so previous_scene keeps its value. A
// puzzle whose scene is 0 leaves the current scene and picture in place.
void enter_puzzle(const puzzle_type& p)
{
    app.screen = screen::puzzle;
    app.menu_return = screen::puzzle_book;
    if (p.scene > 0) {
        app.scene_no = p.scene;
        scene_model.scene_image = load_scene_picture(p.scene);
    }
    app.puzzle_name = p.name;
    clear_finale(p.name);
    show_message_now("please wait");
    const minigame_type* m = find_minigame(minigame_kind::puzzle, p.name);
    if (m && m->replay)
        m->replay();
}

}  // namespace

void puzzle_book_screen()
{
    platform::set_font(app.font_tahoma72);
    draw_puzzle_book();
    // A click over the corner icon stays set, because draw_corner_icon runs after this screen and
    // opens the menu with it.
    if (app.left_click && !over_corner_icon()) {
        puzzle_book_click();
        app.left_click = 0;
    }
    if (app.right_click) {
        app.right_click = 0;
        app.screen = screen::menu;
    }
}

void draw_puzzle_book()
{
    platform::draw_image(app.background_image, 0, 0);
    for (int n = 1; n <= book_cells; ++n) {
        const book_cell_type c = book_cell(n);
        draw_cell_number(n);
        if (holds_puzzle(n) && world.puzzles[n].found)
            platform::draw_image(world.puzzles[n].img, static_cast<float>(c.x), static_cast<float>(c.y));
        draw_outline(c.x, c.y, book_cell_width, book_cell_height);
    }
    // When last_found_puzzle gives 8 the caption is still drawn; from 9 on it is left out.
    if (last_found_puzzle() < caption_below_cell) {
        platform::set_color(255, 255, 192);
        draw_shadow_text("PUZZLES", book_caption_x, book_caption_y, true, true, false, 1);
        platform::set_color(255, 255, 255);
    }
    if (world.puzzles[1].solved)
        draw_demo_page(puzzle_demo_page);
}

void puzzle_book_click()
{
    for (int n = 1; n <= book_cells && holds_puzzle(n); ++n) {
        const book_cell_type c = book_cell(n);
        if (world.puzzles[n].found && mouse_in_rect(c.x, c.y, c.x + book_cell_width, c.y + book_cell_height)) {
            enter_puzzle(world.puzzles[n]);
            return;
        }
    }
}
