/*
 * Reads the game's row from the mini-game table and lets app.screen carry the switch to its
 * reward.
 */
#include "presentation/rewards.h"

#include "core/helpers.h"
#include "core/minigames.h"
#include "core/state.h"
#include "presentation/sound.h"

void start_reward()
{
    show_message_now("please wait");
    const minigame_type* m = find_minigame(minigame_kind::game, app.game_name);
    if (!m || !m->reward.screen)
        return;
    play_music(m->reward.music);
    app.screen = m->reward.screen;
}
