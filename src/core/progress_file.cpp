#include "core/progress_file.h"

#include <string>

#include "core/helpers.h"
#include "core/state.h"
#include "core/world_records.h"
#include "games/hexagon/hexagon_file.h"
#include "platform/textfile.h"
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
    app.screen = app.saved_screen.empty() ? "scene" : app.saved_screen;
    if (app.new_player)
        app.screen = "intro";
}
