#!/usr/bin/env bash
# Closing the window (Alt+F4 through the window manager, as its close button does) saves like
# "quit": the next run resumes in the scene the player stood in. SIGTERM does the same.
set -euo pipefail
source "$LHDEMO_X11_LIB"

start_game
click_and_settle 500 600     # the title; the creatures fade in
click_and_settle 290 170     # Quarm, a new player
click_and_settle 500 400 3   # past the welcome: scene 33
click_and_settle 965 628     # right: scene 34
press alt+F4
expect_game_ends 20
[ "$game_status" = 0 ] || fail "closing ended with status $game_status"
[ "$(save_line 5 Quarm.txt) $(save_line 6 Quarm.txt)" = "scene 34" ] || fail "closing saved: $(cat -A Quarm.txt)"
[ -f options.txt ] || fail "closing saved no options"

start_game
click_and_settle 500 600     # the title; the creatures fade in
click_and_settle 290 170     # Quarm again: back in scene 34, not a new player's welcome
rm options.txt
touch stamp
kill -TERM "$game_pid"
expect_game_ends 20
[ "$game_status" = 0 ] || fail "SIGTERM ended with status $game_status"
[ -f options.txt ] && [ Quarm.txt -nt stamp ] || fail "SIGTERM saved nothing"
[ "$(save_line 5 Quarm.txt) $(save_line 6 Quarm.txt)" = "scene 34" ] || fail "SIGTERM saved: $(cat -A Quarm.txt)"
echo "the close button and SIGTERM save the scene; the next run resumed there"
