// A player's progress file: read when the icon is chosen, play resumed where it was saved, a few
// passes of that screen with clicks, then saved again and read back.
#include "harness.h"

#include "core/progress_file.h"
#include "core/state.h"
#include "core/world_records.h"
#include "platform/pictures/image.h"
#include "world/scene_model.h"

namespace {

// Checks what loading left in the globals: states 0 to 3, wins 0 to 4, and a previous scene that
// is a valid index into `world.scenes`. The same limits hold for the rows kept in `later_rows`,
// which together with the game's own rows may not exceed `max_games`.
bool counts_in_range()
{
    for (int g = 1; g <= game_count(); ++g)
        if (world.games[g].state < 0 || world.games[g].state > 3 || world.games[g].wins < 0 || world.games[g].wins > 4)
            return false;
    for (const game_progress_type& g : later_rows.games)
        if (g.state < 0 || g.state > 3 || g.wins < 0 || g.wins > 4)
            return false;
    if (static_cast<int>(later_rows.games.size()) > max_games - game_count())
        return false;
    return app.previous_scene >= 0 && app.previous_scene < static_cast<int>(world.scenes.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const platform::Image icon = [] {
        fuzz::start_game();
        // The screens a save resumes on most, with their pictures loaded as in a running game.
        go_to_scene(33);
        for (const char* screen : {"scene", "menu", "game_book", "puzzle_book", "options"}) {
            app.screen = screen;
            fuzz::run_game([] { fuzz::pass_at(0, 0); });
        }
        fuzz::keep_warm();
        return platform::load_image(app.data_dir + "images/icons/small/Quarm.png");
    }();
    fuzz::reset_game();
    app.player_icon.name = "Quarm";
    app.player_icon.img = icon;
    app.player_icon.x1 = 10;
    // Puts the icon 10 pixels above the bottom of the 768-pixel screen: a picture 100 high gets y1
    // = 658.
    app.player_icon.y1 = 768 - platform::image_height(icon) - 10;
    fuzz::write_file(fuzz::save_dir() + "Quarm.txt", data, size);
    // The file's last byte also picks where the first click lands. Scaled by 4 and 3 it stays on
    // the 1024 by 768 screen: 128 gives (512, 384), 255 gives (1020, 765), and an empty file
    // clicks at (0, 0).
    const unsigned spot = size > 0 ? data[size - 1] : 0;
    const bool loaded = fuzz::run_game([spot] {
        load_progress();
        // Checked before play resumes, so that out-of-range values are reported here and not met
        // later by a screen's pass.
        fuzz::require(counts_in_range(), "counts and scenes read within what the game uses");
        resume_play();
        fuzz::pass_at(512, 384);
        fuzz::pass_at(static_cast<int>(spot * 4), static_cast<int>(spot * 3), true);
        fuzz::pass_at(300, 500, true);
        fuzz::pass_at(300, 500, false, true);
    });
    // The save and read-back round runs only when the first run reports success.
    if (!loaded)
        return 0;
    fuzz::run_game([] {
        save_progress();
        // These are copies, not references, since `load_progress` writes to the same globals. They
        // are taken after the save, so they hold the state as saving left it.
        const world_records before = world;
        const later_rows_state later = later_rows;
        const int previous = app.previous_scene;
        const std::string screen = app.screen;
        load_progress();
        bool same = later_rows.games.size() == later.games.size() && later_rows.found == later.found &&
                    later_rows.solved == later.solved;
        // `same` already covers equal sizes, so testing it first keeps the index inside both lists
        // and ends the loop at the first difference.
        for (size_t g = 0; same && g < later.games.size(); ++g)
            same = later_rows.games[g].state == later.games[g].state && later_rows.games[g].wins == later.games[g].wins;
        for (int g = 1; g <= game_count(); ++g)
            same = same && world.games[g].state == before.games[g].state && world.games[g].wins == before.games[g].wins;
        for (int p = 1; p <= puzzle_count(); ++p)
            same = same && world.puzzles[p].found == before.puzzles[p].found &&
                   world.puzzles[p].solved == before.puzzles[p].solved;
        fuzz::require(same && app.previous_scene == previous, "a saved progress file reads back the same");
        // A save made during "anim" is expected to come back as "scene"; any other screen name
        // must return unchanged.
        fuzz::require(app.saved_screen == (screen == "anim" ? "scene" : screen), "the saved screen reads back");
    });
    return 0;
}
