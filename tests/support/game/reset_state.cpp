/*
 * Copies the state of the game's modules into a snapshot and back. The fixed modules go through
 * one shared list of live and kept pairs, so keeping and restoring cover the same set. The
 * mini-games' states go through their rows' own functions and are matched by position, not by
 * name. A reset is simply a restore from a snapshot that nobody filled.
 */
#include "support/game/reset_state.h"

#include "core/minigames.h"

namespace {

// Calls f(live, kept) for every module's state and its place in the snapshot.
template <typename Snapshot, typename F>
void each_module(Snapshot& s, F f)
{
    f(app, s.app);
    f(world, s.world);
    f(later_rows, s.later_rows);
    f(scene_model, s.scene_model);
    f(sound, s.sound);
    f(flight, s.flight);
    f(button_store, s.button_store);
    f(text_pages, s.text_pages);
    f(page_screens, s.page_screens);
    f(intro, s.intro);
    f(title_icons, s.title_icons);
    f(menu, s.menu);
    f(options_screen_pictures, s.options_screen_pictures);
    f(text_helpers, s.text_helpers);
    f(game_book, s.game_book);
}

// The states the mini-games' rows look after, each row's own then its reward's.
std::vector<const module_state_type*> minigame_states()
{
    std::vector<const module_state_type*> states;
    // A state without a reset function is passed over, so positions count only the states that
    // have one.
    for (const minigame_type& m : minigames())
        for (const module_state_type* st : {&m.state, &m.reward.state})
            if (st->reset)
                states.push_back(st);
    return states;
}

}  // namespace

game_snapshot take_game_snapshot()
{
    game_snapshot s;
    each_module(s, [](const auto& live, auto& kept) { kept = live; });
    for (const module_state_type* st : minigame_states())
        s.minigames.push_back(st->keep());
    return s;
}

void restore_game_snapshot(const game_snapshot& s)
{
    each_module(s, [](auto& live, const auto& kept) { live = kept; });
    const std::vector<const module_state_type*> states = minigame_states();
    // States past the end of the kept list are reset: with two states and an empty list, both are.
    for (size_t i = 0; i < states.size(); ++i) {
        if (i < s.minigames.size())
            states[i]->restore(s.minigames[i]);
        else
            states[i]->reset();
    }
}

void reset_game_state() { restore_game_snapshot(game_snapshot{}); }
