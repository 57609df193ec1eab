#!/usr/bin/env bash
# Escape opens the quit question; a click on "quit" saves the options and ends the game, its window
# gone within 0.3 s of the click.
set -euo pipefail
source "$LHDEMO_X11_LIB"
start_game
press Escape 0.8
picture_to_screen 566 380
xdotool mousemove "$screen_x" "$screen_y"
sleep 0.2
"$LHDEMO_X11_PROBE" gone "$game_window" >gone.txt &
probe_pid=$!
for _ in $(seq 1 100); do
    [ "$(head -n 1 gone.txt)" = watching ] && break
    sleep 0.02
done
clicked=$(date +%s%3N)
xdotool click 1
wait "$probe_pid" || fail "the window was not destroyed"
gone=$(sed -n 2p gone.txt)
expect_game_ends 20
[ "$(od -An -c options.txt | tr -s ' ')" = " 1 \r \n 1 \r \n 1 \r \n" ] || { echo "options.txt:"; od -c options.txt; exit 1; }
[ $(( gone - clicked )) -le 300 ] || fail "the window was gone $(( gone - clicked )) ms after the confirming click"
echo "quit through the X server: options.txt written, the window gone $(( gone - clicked )) ms after the click"
