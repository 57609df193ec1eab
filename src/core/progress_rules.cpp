/*
 * Moves games and puzzles through their stages in the world records and saves the progress
 * afterwards. Each step first finds its slot from the current game name, puzzle name or scene,
 * where 0 means no slot.
 */
#include "core/progress_rules.h"

#include "core/progress_file.h"
#include "core/state.h"
#include "core/world_records.h"

int find_game()
{
    for (int n = 1; n <= game_count(); ++n)
        if (!world.games[n].name.empty() && world.games[n].name == app.game_name)
            return n;
    return 0;
}

void mark_game_found()
{
    app.game_index = find_game();
    if (app.game_index > 0 && world.games[app.game_index].state == 0) {
        world.games[app.game_index].state = 1;
        save_progress();
    }
}

void record_game_win()
{
    const int n = find_game();
    if (n > 0) {
        games_type& g = world.games[n];
        g.wins += 1;
        if (g.state < 3)
            g.state = 2;
        // The fourth win masters the game: wins 4, state 3. A fifth makes wins 5, which wraps to 1
        // while the state stays 3, so the count never leaves here above 4, the highest the
        // progress file accepts.
        if (g.wins > 3)
            g.state = 3;
        if (g.wins > 4)
            g.wins = 1;
    }
    save_progress();
}

int find_puzzle(int count)
{
    for (int n = 1; n <= count && !world.puzzles[n].name.empty(); ++n) {
        if (world.puzzles[n].scene == app.scene_no)
            return n;
        if (world.puzzles[n].name == app.puzzle_name)
            return n;
    }
    return 0;
}

void mark_puzzle_found()
{
    const int n = find_puzzle();
    if (n > 0) {
        const int before = world.puzzles[n].found;
        world.puzzles[n].found = 1;
        // Saves only on the first find, so repeated calls write nothing.
        if (before == 0)
            save_progress();
    }
}

void mark_puzzle_solved()
{
    const int n = find_puzzle();
    if (n > 0)
        world.puzzles[n].solved = 1;
    save_progress();
}
