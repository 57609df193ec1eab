#!/usr/bin/env bash
# A machine without a sound device (here ALSA asked for one that is not there): the game says so in
# one line of its own, plays on silently, and quits as ever.
set -euo pipefail
source "$LHDEMO_X11_LIB"
SDL_AUDIODRIVER=alsa AUDIODEV=lhdemo-no-such-device start_game
click_and_settle 500 600     # the title skipped; the creatures fade in
[ "$(wc -l < game.err)" -le 1 ] || fail "more than one line about the sound: $(cat game.err)"
grep -q "^LH Demo: no sound (" game.err || fail "no word of the missing sound device: $(cat game.err)"
quit_game
expect_game_ends 20
[ "$game_status" = 0 ] || fail "the game ended with status $game_status"
echo "without a sound device: $(cat game.err)"
