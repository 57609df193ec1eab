#!/usr/bin/env bash
# Escape opens the quit question; a click on "quit" saves the options and ends the game.
set -euo pipefail
source "$LHDEMO_X11_LIB"
start_game
press Escape 0.8
click_at 566 380
expect_game_ends 20
[ "$(od -An -c options.txt | tr -s ' ')" = " 1 \r \n 1 \r \n 1 \r \n" ] || { echo "options.txt:"; od -c options.txt; exit 1; }
echo "quit through the X server: options.txt written"
