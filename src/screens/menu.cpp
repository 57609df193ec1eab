/*
 * Shows the main menu as an unlit strip of entries with lit pictures laid over those now
 * available. Each pass works out availability from the player's progress and from the screen the
 * menu was opened from, and stores it in the entries' visible flags. Those flags then decide what
 * is drawn lit, what a click can hit and which book help appears on hovering, so
 * update_menu_entries has to run before all three. The backdrop also serves other screens and
 * loads the pictures itself when needed. The progress queries at the end are used by the Game Book
 * too.
 */
#include "screens/menu.h"

#include <string>
#include <vector>

#include "core/helpers.h"
#include "core/quit.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "core/world_records.h"
#include "layout/menu.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "platform/pictures/image.h"
#include "presentation/sound.h"
#include "presentation/text_pages.h"
#include "screens/intro_state.h"
#include "world/scene_model.h"

menu_state menu;

namespace {

constexpr int entry_count = menu_entry_count;
constexpr int entry_height = menu_entry_height;
constexpr int entry_pitch = menu_entry_pitch;
// The strip is centred in the right half of the screen.
constexpr int half_width = 512, screen_height = 768;

// The icon position is that of the picture's centre, since draw_menu_backdrop moves the icon's
// handle to its middle before drawing.
constexpr int backdrop_icon_x = 391, backdrop_icon_y = 268;
constexpr int glow_x = 326, glow_y = 216;
constexpr float glow_alpha = 0.5f;

// Hovering these shows a book's help; they lie over entries 3 and 5 of the strip at (612, 36).
constexpr screen_area puzzle_book_help_area = {612, 194, 923, 254};
constexpr screen_area game_book_help_area = {612, 354, 923, 411};

struct strip_origin {
    int x0, y0;
};

// Gives the top left of the centred strip. A strip of 312 by 696 lands at x = (512 - 312) / 2 +
// 512 = 612 and y = (768 - 696) / 2 = 36, which is the origin the help areas above are measured
// for. A strip of another size would move the entries but not those areas.
strip_origin strip_of(const platform::Image& strip)
{
    const int w = platform::image_width(strip), h = platform::image_height(strip);
    return {(half_width - w) / 2 + half_width, (screen_height - h) / 2};
}

// The first available entry under the pointer; 0 for none.
int entry_under_pointer()
{
    const int w = platform::image_width(menu.menu_off_image);
    for (int i = 1; i <= entry_count; ++i) {
        const img_type& e = menu.menu_entries[i];
        // Unlit entries are passed over, so a click on one returns 0 just like a click beside the
        // strip.
        if (e.visible && mouse_in_rect(e.x, e.y, e.x + w, e.y + entry_height))
            return i;
    }
    return 0;
}

// Takes the result of entry_under_pointer, where 0 is a miss and gives a beep. The books and pages
// check their own condition again before the screen changes.
void choose_entry(int i)
{
    switch (i) {
    case 0: play_beep(); break;
    // The page must be set back here: finishing the intro leaves the counter one past its last
    // page. The intro's ready flag is left alone, so its button is not added a second time.
    case menu_intro:
        app.screen = screen::intro;
        intro.intro_page = 1;
        break;
    case menu_options: app.screen = screen::options; break;
    case menu_puzzle_book:
        if (last_found_puzzle() > 0)
            app.screen = screen::puzzle_book;
        break;
    // The entry lights up by the screen the menu came from, but the page needs a puzzle name to
    // show, so without one the click has no effect. The two game pages below work the same way
    // with the game name.
    case menu_puzzle_notes:
        if (!app.puzzle_name.empty())
            app.screen = screen::puzzle_notes;
        break;
    case menu_game_book:
        if (last_listed_game() > 0)
            app.screen = screen::game_book;
        break;
    case menu_how_to_play:
        if (!app.game_name.empty())
            app.screen = screen::how_to_play;
        break;
    case menu_how_to_win:
        if (!app.game_name.empty())
            app.screen = screen::how_to_win;
        break;
    case menu_quit: confirm_quit(); break;
    default: break;
    }
}

}  // namespace

// Cuts the lit entries out of the back buffer, so it draws over whatever the current pass has put
// there. It has to run before the menu's own drawing, as both callers see to.
void load_menu_images()
{
    // The background goes down first, so that it lies behind the lit strip when the entries are
    // copied.
    platform::draw_image(app.background_image, 0, 0);
    menu.menu_off_image = platform::load_image(app.data_dir + "images/menu/buttons_off.png");
    menu.wizard_image = platform::load_image(app.data_dir + "images/menu/wizard.png");
    menu.menu_glow_image = platform::load_image(app.data_dir + "images/menu/glow.png");
    const int w = platform::image_width(menu.menu_off_image);
    const strip_origin o = strip_of(menu.menu_off_image);
    // The lit strip is pasted on the back buffer and cut into one picture per entry.
    const platform::Image lit = platform::load_image(app.data_dir + "images/menu/buttons.png", 0);
    platform::draw_image(lit, static_cast<float>(o.x0), static_cast<float>(o.y0));
    // Slots count from 1, hence i - 1: entry 1 starts at the top of the strip and entry 3 two
    // pitches below it. The entries stay unavailable until update_menu_entries sets their flags.
    for (int i = 1; i <= entry_count; ++i) {
        img_type e;
        e.img = platform::create_image(w, entry_height, 1, platform::image_default);
        e.x = o.x0;
        e.y = o.y0 + entry_pitch * (i - 1);
        platform::copy_to_image(e.x, e.y, w, entry_height, e.img, 0);
        e.visible = 0;
        menu.menu_entries[i] = e;
    }
    // Covers the pasted strip again, so it does not remain on the back buffer.
    platform::draw_image(app.background_image, 0, 0);
}

// Other screens call this without going through menu_screen, so it has its own check for the
// pictures.
void draw_menu_backdrop()
{
    platform::draw_image(app.background_image, 0, 0);
    if (!menu.wizard_image)
        load_menu_images();
    platform::draw_image(menu.wizard_image, menu_wizard_x, menu_wizard_y);
    const platform::Image& icon = app.player_icon.img;
    // The icon is shared through app, so its handle is put back to the top left once it has been
    // drawn by its centre.
    platform::centre_image_handle(icon);
    platform::draw_image(icon, backdrop_icon_x, backdrop_icon_y);
    platform::set_image_handle(icon, 0, 0);
    const int saved_blend = platform::get_blend();
    platform::set_blend(platform::blend_alpha);
    platform::set_alpha(glow_alpha);
    platform::draw_image(menu.menu_glow_image, glow_x, glow_y);
    // The blend mode returns to what the caller had, but alpha is set to 1 whatever it was before.
    platform::set_blend(saved_blend);
    platform::set_alpha(1.0f);
}

void menu_screen()
{
    app.status_message.clear();
    if (!menu.menu_off_image)
        load_menu_images();
    draw_menu_backdrop();
    const strip_origin o = strip_of(menu.menu_off_image);
    const int saved_blend = platform::get_blend();
    platform::set_blend(platform::blend_alpha);
    platform::draw_image(menu.menu_off_image, static_cast<float>(o.x0), static_cast<float>(o.y0));
    platform::set_blend(saved_blend);

    // Handled before the left click, so if both arrive in one pass, an entry that changes the
    // screen wins over going back.
    if (app.right_click) {
        app.right_click = 0;
        // The intro is left through its own pages, never back into them.
        app.screen = app.menu_return != screen::intro ? screen_or_scene(app.menu_return) : screen::scene;
    }

    update_menu_entries();
    platform::set_blend(platform::blend_mask);
    for (int i = 1; i <= entry_count; ++i) {
        const img_type& e = menu.menu_entries[i];
        if (e.visible)
            platform::draw_image(e.img, static_cast<float>(e.x), static_cast<float>(e.y));
    }
    platform::set_blend(saved_blend);

    if (app.left_click)
        choose_entry(entry_under_pointer());

    if (mouse_in_area(puzzle_book_help_area) && menu.menu_entries[menu_puzzle_book].visible)
        draw_puzzle_book_help();
    if (mouse_in_area(game_book_help_area) && menu.menu_entries[menu_game_book].visible)
        draw_game_book_help();
}

// Intro, options and quit are lit at all times. The books depend on progress, while the notes and
// the two game pages depend on the kind of screen in menu_return.
void update_menu_entries()
{
    for (int i = 1; i <= entry_count; ++i) {
        bool lit = false;
        switch (i) {
        case menu_intro:
        case menu_options:
        case menu_quit: lit = true; break;
        case menu_puzzle_book: lit = last_found_puzzle() > 0; break;
        case menu_puzzle_notes: lit = screen_has(app.menu_return, &screen_type::about_puzzle); break;
        case menu_game_book: lit = last_listed_game() > 0; break;
        case menu_how_to_play:
        case menu_how_to_win: lit = screen_has(app.menu_return, &screen_type::about_game); break;
        default: break;  // the credits are not part of the demo
        }
        menu.menu_entries[i].visible = lit ? 1 : 0;
    }
}

// The text grows with progress: the first part needs a listed game, the middle a found one and the
// last line a mastered one. The lines are set by index, so the vector must be sized beforehand.
void draw_game_book_help()
{
    if (last_listed_game() <= 0)
        return;
    std::vector<std::string> lines(11);
    lines[0] = "The Game Book";
    lines[2] = "Solving a puzzle unlocks one of the games either directly or by opening a path.";
    lines[4] = "This will appear as a 'Clue' until the game is found.";
    if (any_game_found()) {
        lines[6] = "Clicking on the game takes you directly to the game.";
        lines[8] = "Game mastery requires 4 wins leading to a 'reward' and a gold frame.";
    }
    if (any_game_mastered())
        lines[10] = "Clicking the gold frame replays the reward.";
    platform::set_font(app.font_arial20);
    draw_text_block(lines, menu_help_x, menu_help_y, menu_help_width);
}

void draw_puzzle_book_help()
{
    if (last_found_puzzle() <= 0)
        return;
    std::vector<std::string> lines(5);
    lines[0] = "The Puzzle Book";
    lines[2] = "Clicking on a puzzle will reset it and take you straight there.";
    lines[4] = "Solving a puzzle opens the gateway to a game.";
    platform::set_font(app.font_arial20);
    draw_text_block(lines, menu_help_x, menu_help_y, menu_help_width);
}

// Returns the highest number among the found puzzles, not how many there are: with 2 and 5 found
// the result is 5. The list ends at the first empty name, and 0 means none.
int last_found_puzzle()
{
    int last = 0;
    for (int n = 1; n <= puzzle_count() && !world.puzzles[n].name.empty(); ++n)
        if (world.puzzles[n].found != 0)
            last = n;
    return last;
}

// A game is listed once it is found or once its puzzle is solved, the same cases in which the book
// shows a picture or a clue. The result is the highest such number, or 0.
int last_listed_game()
{
    int last = 0;
    for (int n = 1; n <= game_count() && !world.games[n].name.empty(); ++n) {
        const games_type& g = world.games[n];
        if (g.state > 0 || puzzle_solved(g.puzzle))
            last = n;
    }
    return last;
}

int any_game_found()
{
    for (int n = 1; n <= game_count() && !world.games[n].name.empty(); ++n)
        if (world.games[n].state > 0)
            return 1;
    return 0;
}

// Looks for exactly 3, the state for which the Game Book draws the gold frame.
int any_game_mastered()
{
    for (int n = 1; n <= game_count() && !world.games[n].name.empty(); ++n)
        if (world.games[n].state == 3)
            return 1;
    return 0;
}
