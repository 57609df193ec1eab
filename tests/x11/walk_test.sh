#!/usr/bin/env bash
# A new player in the real window: past the title, the creatures, the flight and the welcome, then
# two turns along the beach; quitting saves the scene reached.
set -euo pipefail
source "$LHDEMO_X11_LIB"
start_game
click_and_settle 500 600     # the title; the creatures fade in
click_and_settle 290 170     # Quarm glows and flies to the corner
click_and_settle 500 400 3   # a right click leaves the welcome: scene 33
click_and_settle 965 628     # right: scene 34 (the turn slides)
click_and_settle 965 628     # right: scene 35
press Escape 0.8
click_at 566 380
expect_game_ends 20
scene=$(sed -n 6p Quarm.txt | tr -d '\r')
[ "$scene" = "35" ] || { echo "saved in scene '$scene', expected 35"; cat -A Quarm.txt; cat game.err; exit 1; }
[ "$(sed -n 5p Quarm.txt | tr -d '\r')" = "scene" ] || { echo "saved screen:"; cat -A Quarm.txt; exit 1; }
echo "walked 33 -> 34 -> 35 in the real window"
