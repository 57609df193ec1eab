#include "screens/game_parts.h"

#include <array>

#include "core/minigames.h"
#include "core/progress_rules.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "presentation/flight.h"
#include "presentation/page_screens.h"
#include "presentation/sound.h"
#include "screens/game_book.h"
#include "screens/intro.h"
#include "screens/menu.h"
#include "screens/minigame_table.h"
#include "screens/options_screen.h"
#include "screens/puzzle_book.h"
#include "screens/title_icons.h"
#include "world/scene_model.h"
#include "world/scene_screen.h"

namespace {

// The corner icon runs after a play screen's own frame, so it sees the clicks the screen left.
void run_scene()
{
    scene_screen();
    update_ambient();
    draw_corner_icon();
}

// A mini-game's screen runs between the marking and the corner icon; a game or puzzle without
// a row of its own gets only those two.
void run_game()
{
    mark_game_found();
    const minigame_type* m = find_minigame(minigame_kind::game, app.game_name);
    if (m && m->screen)
        m->screen();
    draw_corner_icon();
}

void run_puzzle()
{
    mark_puzzle_found();
    const minigame_type* m = find_minigame(minigame_kind::puzzle, app.puzzle_name);
    if (m && m->screen)
        m->screen();
    draw_corner_icon();
}

// A scene flight shows the scene behind the flying picture; the icon flight brings its own backdrop.
void run_anim()
{
    if (flight.anim.scene != 0)
        draw_scene();
    update_anim();
}

// A screen of its own followed by the corner icon.
template <void (*screen_pass)()>
void with_corner_icon()
{
    screen_pass();
    draw_corner_icon();
}

void how_to_play_page() { how_to_play_screen(app.game_name); }
void how_to_win_page() { how_to_win_screen(app.game_name); }
void puzzle_notes_page() { puzzle_notes_screen(app.puzzle_name); }

constexpr std::array<screen_run_type, screen_rows.size()> screen_runs = {{
    {screen::title, title_screen},
    {screen::icons, icon_screen},
    {screen::scene, run_scene},
    {screen::game, run_game},
    {screen::puzzle, run_puzzle},
    {screen::anim, run_anim},
    {screen::game_book, with_corner_icon<game_book_screen>},
    {screen::puzzle_book, with_corner_icon<puzzle_book_screen>},
    {screen::how_to_play, with_corner_icon<how_to_play_page>},
    {screen::how_to_win, with_corner_icon<how_to_win_page>},
    {screen::puzzle_notes, with_corner_icon<puzzle_notes_page>},
    {screen::menu, menu_screen},
    {screen::options, options_screen},
    {screen::intro, with_corner_icon<intro_screen>},
}};

}  // namespace

const game_parts_type& lhdemo_parts()
{
    static const game_parts_type parts = {screen_runs, minigame_table(), go_to_scene};
    return parts;
}
