#!/usr/bin/env bash
# A machine without a sound device (here ALSA asked for one that is not there): the game says so in
# one line of its own, plays on silently, and quits as ever; without its content it says only that.
set -euo pipefail
source "$LHDEMO_X11_LIB"
SDL_AUDIODRIVER=alsa AUDIODEV=lhdemo-no-such-device start_game
click_and_settle 500 600     # the title skipped; the creatures fade in
[ "$(wc -l < game.err)" -le 1 ] || fail "more than one line about the sound: $(cat game.err)"
grep -q "^LH Demo: no sound (" game.err || fail "no word of the missing sound device: $(cat game.err)"
quit_game
expect_game_ends 20
[ "$game_status" = 0 ] || fail "the game ended with status $game_status"
said=$(cat game.err)

# Without its content the game never gets as far as the sound: the one line is about the content.
SDL_AUDIODRIVER=alsa AUDIODEV=lhdemo-no-such-device "$LHDEMO_X11_GAME" --data /missing >game.out 2>game.err &
game_pid=$!
answer_missing_content
[ "$game_status" = 3 ] || fail "missing content ended with status $game_status"
[ "$(cat game.err)" = "LH Demo: Can't find /missing/images/pointer.bmp" ] || fail "missing content, standard error said: $(cat game.err)"
echo "without a sound device: $said; without content too: $(cat game.err)"
