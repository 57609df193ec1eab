#include "core/progress_file.h"

#include <string>
#include <tuple>
#include <vector>

#include "core/book_pages.h"
#include "core/content_tables.h"
#include "core/folders.h"
#include "core/game_parts.h"
#include "core/helpers.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "core/world_records.h"
#include "layout/icons.h"
#include "platform/system/textfile.h"

later_rows_state later_rows;

namespace {

// What the game can do with a game's numbers: states 0 (not found) to 3 (mastered), and up to
// four wins towards mastery. A number outside reads as a line without digits would.
constexpr int highest_game_state = 3;
constexpr int highest_wins = 4;
constexpr int highest_scene = static_cast<int>(std::tuple_size_v<decltype(world_records::scenes)>) - 1;

std::string progress_path() { return app.save_dir + app.player_icon.name + ".txt"; }

int read_count(platform::text_file& f, int highest)
{
    return platform::parse_number_within(platform::read_line(f), 0, highest).value_or(0);
}

int defined_puzzles()
{
    int n = 0;
    while (n < puzzle_count() && !world.puzzles[n + 1].name.empty())
        ++n;
    return n;
}

// One character per defined puzzle, in slot order, then those of puzzles this build lacks.
std::string puzzle_flags(int puzzle_type::*field, const std::string& later)
{
    std::string flags;
    for (int i = 1; i <= defined_puzzles(); ++i)
        flags += world.puzzles[i].*field == 1 ? '1' : '0';
    return flags + later;
}

// Sets each defined puzzle's flag from its character and returns the characters past them, as
// many as a build with more puzzles could have written.
std::string read_puzzle_flags(const std::string& line, int puzzle_type::*field)
{
    const int known = defined_puzzles();
    for (int i = 1; i <= known; ++i)
        world.puzzles[i].*field = (static_cast<size_t>(i) <= line.size() && line[i - 1] == '1') ? 1 : 0;
    std::string later;
    for (size_t k = known; k < line.size() && later.size() < static_cast<size_t>(max_puzzles - known); ++k)
        later += line[k] == '1' ? '1' : '0';
    return later;
}

// Reads the numbers of the n-th game in row order: this build's own n-th game's, or kept for a
// build with more rows.
void read_game_progress(platform::text_file& f, int n)
{
    game_progress_type g;
    g.state = read_count(f, highest_game_state);
    g.wins = read_count(f, highest_wins);
    if (n <= game_count()) {
        world.games[n].state = g.state;
        world.games[n].wins = g.wins;
    } else {
        later_rows.games.push_back(g);
    }
}

void write_game_progress(platform::text_file& f, const game_progress_type& g)
{
    platform::write_line(f, std::to_string(g.state));
    platform::write_line(f, std::to_string(g.wins));
}

// Every game's numbers in row order: this build's games, then those it lacks.
std::vector<game_progress_type> games_progress()
{
    std::vector<game_progress_type> all;
    for (int g = 1; g <= game_count(); ++g)
        all.push_back({world.games[g].state, world.games[g].wins});
    all.insert(all.end(), later_rows.games.begin(), later_rows.games.end());
    return all;
}

bool names_game(const std::string& name)
{
    for (int i = 1; i <= game_count() && !world.games[i].name.empty(); ++i)
        if (world.games[i].name == name)
            return true;
    return false;
}

bool names_puzzle(const std::string& name)
{
    for (int i = 1; i <= defined_puzzles(); ++i)
        if (world.puzzles[i].name == name)
            return true;
    return false;
}

// A solved puzzle goes on only as a replay under way, which its own file holds; one solved when the
// save was made (a quit in the moments after its last piece was locked) is finished, and play
// resumes in its scene.
bool puzzle_under_way(const std::string& name)
{
    for (int i = 1; i <= puzzle_count() && !world.puzzles[i].name.empty(); ++i) {
        if (world.puzzles[i].name != name)
            continue;
        if (!world.puzzles[i].solved)
            return true;
        const minigame_type* m = find_minigame(minigame_kind::puzzle, name);
        return m && m->save_file && platform::file_exists(app.save_dir + m->save_file(app.player_icon.name));
    }
    return false;
}

// Whether a saved screen can run on the state saved beside it; a damaged file may name anything.
// The names of games and puzzles are checked against the content before they become part of a
// page's path.
bool can_resume(const std::string& name)
{
    const screen_type* row = find_screen(name);
    if (!row)
        return false;
    switch (row->resume) {
    case resume_rule::never: return false;
    case resume_rule::always: return true;
    case resume_rule::game: return names_game(app.game_name);
    case resume_rule::game_page:
        return names_game(app.game_name) && platform::file_exists(book_page_path(name, app.game_name));
    case resume_rule::puzzle: return names_puzzle(app.puzzle_name) && puzzle_under_way(app.puzzle_name);
    case resume_rule::puzzle_page:
        return names_puzzle(app.puzzle_name) && platform::file_exists(book_page_path(name, app.puzzle_name));
    case resume_rule::way_out:
        // A reward needs a way out that is no reward itself.
        return !reward_of_screen(app.reward_return) && can_resume(app.reward_return);
    }
    return false;
}

}  // namespace

void save_progress()
{
    if (!app.player_icon.name.empty()) {
        const std::string path = progress_path();
        platform::text_file f;
        if (!open_save_file(f, path))
            fatal_error("Unable to save to " + path);
        platform::write_line(f, puzzle_flags(&puzzle_type::found, later_rows.found));
        platform::write_line(f, puzzle_flags(&puzzle_type::solved, later_rows.solved));
        // The first game's lines come before the screen's, every later game's after the last line,
        // so that a row added to the table moves no line of an older file.
        const std::vector<game_progress_type> games = games_progress();
        write_game_progress(f, games.empty() ? game_progress_type{} : games.front());
        platform::write_line(f, app.screen);
        platform::write_line(f, std::to_string(app.scene_no));
        platform::write_line(f, app.game_name);
        platform::write_line(f, app.puzzle_name);
        platform::write_line(f, app.reward_return);
        platform::write_line(f, std::to_string(app.previous_scene));
        for (size_t g = 1; g < games.size(); ++g)
            write_game_progress(f, games[g]);
        if (!platform::close_file(f))
            fatal_error("Unable to save to " + path);
    }
    for (const minigame_type& m : minigames())
        if (m.save)
            m.save();
}

void load_progress()
{
    later_rows = later_rows_state{};
    platform::text_file f;
    if (!open_saved_file(f, progress_path())) {
        game_parts().enter_scene(arrival_scene);
        app.new_player = 1;
        return;
    }
    later_rows.found = read_puzzle_flags(platform::read_line(f), &puzzle_type::found);
    later_rows.solved = read_puzzle_flags(platform::read_line(f), &puzzle_type::solved);
    read_game_progress(f, 1);
    app.saved_screen = platform::read_line(f);
    // A save made while the icon was flying resumes on the scene it flies over.
    if (app.saved_screen == screen::anim)
        app.saved_screen = screen::scene;
    const int saved_scene = platform::parse_number(platform::read_line(f));
    // A scene the table does not hold (a file cut short, say) has no picture: play goes on where
    // a new player arrives.
    if (!scene_in_table(saved_scene))
        app.saved_screen = screen::scene;
    game_parts().enter_scene(scene_in_table(saved_scene) ? saved_scene : arrival_scene);
    app.game_name = platform::read_line(f);
    app.puzzle_name = platform::read_line(f);
    app.reward_return = platform::read_line(f);
    // A scene number beyond the scene table would send the way back nowhere: back is then the
    // saved scene itself.
    app.previous_scene = platform::parse_number_within(platform::read_line(f), 0, highest_scene).value_or(app.scene_no);
    // The later games; those an older file lacks read as the lines past its end do, as new.
    for (int n = 2; n <= max_games && (n <= game_count() || !platform::end_of_file(f)); ++n)
        read_game_progress(f, n);
    platform::close_file(f);
}

void remove_stale_temporaries()
{
    platform::remove_stale_temp_files(app.save_dir + "options.txt");
    // Every icon of the table names a player, whether or not it is chosen this run.
    for (const icon_spot_type& icon : icon_spots) {
        const std::string name = icon.name;
        platform::remove_stale_temp_files(app.save_dir + name + ".txt");
        for (const minigame_type& m : minigames())
            if (m.save_file)
                platform::remove_stale_temp_files(app.save_dir + m.save_file(name));
    }
}

void resume_play()
{
    app.screen = can_resume(app.saved_screen) ? app.saved_screen : screen::scene;
    if (app.new_player)
        app.screen = screen::intro;
}
