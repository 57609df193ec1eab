#include "core/screen_table.h"

#include "core/progress_rules.h"
#include "core/state.h"
#include "games/hexagon/hexagon_screen.h"
#include "games/mancala/mancala_screen.h"
#include "presentation/flight.h"
#include "presentation/page_screens.h"
#include "presentation/sound.h"
#include "screens/game_book.h"
#include "screens/menu.h"
#include "screens/options_screen.h"
#include "screens/puzzle_book.h"
#include "screens/reward.h"
#include "screens/title_icons.h"
#include "world/scene_screen.h"

namespace {

// The corner icon runs after a play screen's own frame, so it sees the clicks the screen left.
void run_scene()
{
    scene_screen();
    update_ambient();
    draw_corner_icon();
}

// The mini-games plug their screens in between the marking and the corner icon.
void run_game()
{
    mark_game_found();
    if (app.game_name == "mancala")
        mancala_screen();
    draw_corner_icon();
}

void run_puzzle()
{
    mark_puzzle_found();
    if (app.puzzle_name == "hexagon2")
        hexagon_screen();
    draw_corner_icon();
}

// A scene flight shows the scene behind the flying picture; the icon flight brings its own backdrop.
void run_anim()
{
    if (flight.anim.scene != 0)
        draw_scene();
    update_anim();
}

void run_game_book()
{
    game_book_screen();
    draw_corner_icon();
}

void run_puzzle_book()
{
    puzzle_book_screen();
    draw_corner_icon();
}

void run_how_to_play()
{
    how_to_play_screen(app.game_name);
    draw_corner_icon();
}

void run_how_to_win()
{
    how_to_win_screen(app.game_name);
    draw_corner_icon();
}

void run_puzzle_notes()
{
    puzzle_notes_screen(app.puzzle_name);
    draw_corner_icon();
}

void run_intro()
{
    intro_screen();
    draw_corner_icon();
}

} // namespace

const std::vector<screen_entry>& screen_table()
{
    static const std::vector<screen_entry> table = {
        {"title", title_screen},
        {"icons", icon_screen},
        {"scene", run_scene},
        {"game", run_game},
        {"puzzle", run_puzzle},
        {"anim", run_anim},
        {"game_book", run_game_book},
        {"puzzle_book", run_puzzle_book},
        {"how_to_play", run_how_to_play},
        {"how_to_win", run_how_to_win},
        {"puzzle_notes", run_puzzle_notes},
        {"menu", menu_screen},
        {"options", options_screen},
        {"intro", run_intro},
        {"mancala_magic", reward_screen},
    };
    return table;
}

bool is_screen_name(const std::string& name)
{
    for (const screen_entry& row : screen_table())
        if (name == row.name)
            return true;
    return false;
}

std::string screen_or_scene(const std::string& name) { return is_screen_name(name) ? name : "scene"; }
