#include "core/progress_file.h"

#include <string>

#include "core/content_tables.h"
#include "core/helpers.h"
#include "core/progress_rules.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "core/world_records.h"
#include "games/hexagon/hexagon_file.h"
#include "platform/textfile.h"
#include "presentation/page_screens.h"
#include "world/scene_model.h"

namespace {

std::string progress_path() { return app.save_dir + app.player_icon.name + ".txt"; }

// One character per defined puzzle, in slot order.
std::string puzzle_flags(int puzzle_type::*field)
{
    std::string flags;
    for (int i = 1; i <= puzzle_count && !world.puzzles[i].name.empty(); ++i)
        flags += world.puzzles[i].*field == 1 ? '1' : '0';
    return flags;
}

void read_puzzle_flags(const std::string& line, int puzzle_type::*field)
{
    for (int i = 1; i <= puzzle_count && !world.puzzles[i].name.empty(); ++i)
        world.puzzles[i].*field = (static_cast<size_t>(i) <= line.size() && line[i - 1] == '1') ? 1 : 0;
}

bool is_reward_screen(const std::string& name)
{
    table_reader r = restore_table(table_id::rewards);
    // Rows of game, screen and music; an empty game name ends the table.
    for (std::string game = read_string(r); !game.empty(); game = read_string(r)) {
        const std::string screen = read_string(r);
        read_string(r);
        if (screen == name)
            return true;
    }
    return false;
}

bool names_puzzle(const std::string& name)
{
    for (int i = 1; i <= puzzle_count && !world.puzzles[i].name.empty(); ++i)
        if (world.puzzles[i].name == name)
            return true;
    return false;
}

// Whether a saved screen can run on the state saved beside it; a damaged file may name anything.
// The names of games and puzzles are checked against the content before they become part of a
// page's path. Title and icons are the way in, never where play continues.
bool can_resume(const std::string& name)
{
    if (!is_screen_name(name) || name == "title" || name == "icons")
        return false;
    if (name == "game")
        return find_game() > 0;
    if (name == "how_to_play" || name == "how_to_win")
        return find_game() > 0 && platform::file_exists(book_page_path(name, app.game_name));
    if (name == "puzzle")
        return names_puzzle(app.puzzle_name);
    if (name == "puzzle_notes")
        return names_puzzle(app.puzzle_name) && platform::file_exists(book_page_path(name, app.puzzle_name));
    // A reward needs a way out that is no reward itself.
    if (is_reward_screen(name))
        return !is_reward_screen(app.reward_return) && can_resume(app.reward_return);
    return true;
}

} // namespace

void save_progress()
{
    if (!app.player_icon.name.empty()) {
        const std::string path = progress_path();
        platform::text_file f;
        if (!platform::open_for_writing(f, path))
            fatal_error("Unable to save to " + path);
        platform::write_line(f, puzzle_flags(&puzzle_type::found));
        platform::write_line(f, puzzle_flags(&puzzle_type::solved));
        for (int g = 1; g <= game_count; ++g) {
            platform::write_line(f, std::to_string(world.games[g].state));
            platform::write_line(f, std::to_string(world.games[g].wins));
        }
        platform::write_line(f, app.screen);
        platform::write_line(f, std::to_string(app.scene_no));
        platform::write_line(f, app.game_name);
        platform::write_line(f, app.puzzle_name);
        platform::write_line(f, app.reward_return);
        platform::write_line(f, std::to_string(app.previous_scene));
        if (!platform::close_file(f))
            fatal_error("Unable to save to " + path);
    }
    save_hexagon();
}

void load_progress()
{
    platform::text_file f;
    if (!platform::open_for_reading(f, progress_path())) {
        go_to_scene(33);
        app.new_player = 1;
        return;
    }
    read_puzzle_flags(platform::read_line(f), &puzzle_type::found);
    read_puzzle_flags(platform::read_line(f), &puzzle_type::solved);
    for (int g = 1; g <= game_count; ++g) {
        world.games[g].state = platform::parse_number(platform::read_line(f));
        world.games[g].wins = platform::parse_number(platform::read_line(f));
    }
    app.saved_screen = platform::read_line(f);
    // A save made while the icon was flying resumes on the scene it flies over.
    if (app.saved_screen == "anim")
        app.saved_screen = "scene";
    go_to_scene(platform::parse_number(platform::read_line(f)));
    app.game_name = platform::read_line(f);
    app.puzzle_name = platform::read_line(f);
    app.reward_return = platform::read_line(f);
    app.previous_scene = platform::parse_number(platform::read_line(f));
    platform::close_file(f);
}

void resume_play()
{
    app.screen = can_resume(app.saved_screen) ? app.saved_screen : "scene";
    if (app.new_player)
        app.screen = "intro";
}
