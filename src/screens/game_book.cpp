/*
 * Draws a grid of numbered cells, cell n standing for world.games[n], and turns clicks on them
 * into screen changes. What a cell shows follows from the game's state and its puzzle: a clue, the
 * picture, or the picture under a gold frame. A pass draws first, then handles the left click and
 * last the right click, which leads back to the menu. Drawing and clicking both place cells
 * through book_cell, so what is seen and what is hit stay together.
 */
#include "screens/game_book.h"

#include <string>

#include "core/helpers.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "core/world_records.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "platform/pictures/image.h"
#include "presentation/rewards.h"
#include "presentation/text_helpers.h"
#include "presentation/text_pages.h"
#include "screens/menu.h"
#include "world/scene_model.h"

game_book_state game_book;

namespace {

constexpr int number_dx = 126, number_dy = 94;
constexpr float number_alpha = 0.3f;

// The caption fills the lower half of the grid while nothing is listed there.
constexpr int caption_below_cell = 9;
// Passed to draw_demo_page as its page number, so the text comes from "text/demo2.txt".
constexpr int game_demo_page = 2;

constexpr int state_found = 1;
constexpr int state_mastered = 3;

// Slots count from 1. The count is tested first, so a number beyond the list never reaches the
// array.
bool holds_game(int n) { return n <= game_count() && !world.games[n].name.empty(); }

void click_cell(const games_type& g, const book_cell_type& c)
{
    // The game's picture starts the game; the rest of the cell is the frame.
    if (mouse_in_rect(c.x + game_picture_dx, c.y + game_picture_dy, c.x + game_picture_right,
                      c.y + game_picture_bottom)) {
        // A click on the picture of a game not yet found does nothing, and the return below keeps
        // it from counting as a click on the frame.
        if (g.state >= state_found) {
            show_message_now("please wait");
            app.menu_return = screen::game_book;
            app.screen = screen::game;
            app.game_name = g.name;
        }
        return;
    }
    app.reward_return = screen::game_book;
    app.game_name = g.name;
    if (g.state == state_mastered)
        start_reward();
}

}  // namespace

// Cells run left to right, then down, from n = 1. With four to a row, n = 6 gives column 5 % 4 = 1
// and row 5 / 4 = 1, one pitch right and one pitch down from the first cell.
book_cell_type book_cell(int n)
{
    const int c = (n - 1) % book_cells_per_row;
    const int r = (n - 1) / book_cells_per_row;
    return {book_first_cell_x + book_cell_pitch_x * c, book_first_cell_y + book_cell_pitch_y * r};
}

// Sets no font itself, so the caller must have chosen the large one before calling.
void draw_cell_number(int n)
{
    const book_cell_type c = book_cell(n);
    draw_shadow_text(std::to_string(n), c.x + number_dx, c.y + number_dy, true, true, true, number_alpha);
}

void game_book_screen()
{
    draw_game_book();
    // A click over the corner icon stays pending, because the icon is handled after this screen in
    // the same pass and needs to see it.
    if (app.left_click && !over_corner_icon()) {
        game_book_click();
        app.left_click = 0;
    }
    if (app.right_click) {
        app.right_click = 0;
        app.screen = screen::menu;
    }
}

void draw_game_book()
{
    if (!game_book.gold_frame_image)
        game_book.gold_frame_image = platform::load_image(app.data_dir + "images/game_book/frame.png");
    platform::draw_image(app.background_image, 0, 0);

    for (int n = 1; n <= book_cells; ++n) {
        const book_cell_type c = book_cell(n);
        platform::set_font(app.font_tahoma72);
        draw_cell_number(n);
        if (holds_game(n)) {
            const games_type& g = world.games[n];
            // A clue needs state 0, so it gives way to the picture once the game is found. A
            // mastered game passes both tests further down, which puts the frame over its picture.
            if (g.state == 0 && puzzle_solved(g.puzzle) != 0) {
                platform::draw_image(g.clue, static_cast<float>(c.x), static_cast<float>(c.y));
                draw_label("clue", c.x + clue_label_dx, c.y + clue_label_dy);
            }
            if (g.state >= state_found)
                platform::draw_image(g.img, static_cast<float>(c.x + game_picture_dx),
                                     static_cast<float>(c.y + game_picture_dy));
            if (g.state == state_mastered)
                platform::draw_image(game_book.gold_frame_image, static_cast<float>(c.x), static_cast<float>(c.y));
        }
        draw_outline(c.x, c.y, book_cell_width, book_cell_height);
    }

    // Cell 9 opens the third row: (9 - 1) / 4 = 2. The caption therefore stays while the last
    // listed game is 8 or lower and goes once a game is listed in the lower half.
    if (last_listed_game() < caption_below_cell) {
        platform::set_color(255, 255, 192);
        platform::set_font(app.font_tahoma72);
        draw_shadow_text("GAMES or Game Location Clues", book_caption_x, book_caption_y, true, true, false, 1);
        platform::set_color(255, 255, 255);
    }
    if (world.games[1].state == state_mastered)
        draw_demo_page(game_demo_page);
}

void game_book_click()
{
    // The search ends at the first cell without a game, so clicks on empty cells are ignored.
    for (int n = 1; n <= book_cells && holds_game(n); ++n) {
        const book_cell_type c = book_cell(n);
        if (mouse_in_rect(c.x, c.y, c.x + book_cell_width, c.y + book_cell_height)) {
            click_cell(world.games[n], c);
            return;
        }
    }
}
