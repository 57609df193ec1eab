#include "support/game/reset_state.h"

namespace {

// Calls f(live, kept) for every module's state and its place in the snapshot.
template <typename Snapshot, typename F>
void each_module(Snapshot& s, F f)
{
    f(app, s.app);
    f(world, s.world);
    f(scene_model, s.scene_model);
    f(sound, s.sound);
    f(flight, s.flight);
    f(button_store, s.button_store);
    f(text_pages, s.text_pages);
    f(page_screens, s.page_screens);
    f(title_icons, s.title_icons);
    f(menu, s.menu);
    f(options_screen_pictures, s.options_screen_pictures);
    f(hexagon, s.hexagon);
    f(text_helpers, s.text_helpers);
    f(game_book, s.game_book);
    f(mancala, s.mancala);
    f(reward, s.reward);
}

} // namespace

game_snapshot take_game_snapshot()
{
    game_snapshot s;
    each_module(s, [](const auto& live, auto& kept) { kept = live; });
    return s;
}

void restore_game_snapshot(const game_snapshot& s)
{
    each_module(s, [](auto& live, const auto& kept) { live = kept; });
}

void reset_game_state()
{
    restore_game_snapshot(game_snapshot{});
}
