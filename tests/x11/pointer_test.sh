#!/usr/bin/env bash
# A window that the 1024 x 768 screen cannot hold with its title bar: it is shrunk to fit, the
# picture scaled into it, and every click lands where the picture shows its target (the title,
# Quarm among the creatures, the welcome, "quit").
set -euo pipefail
source "$LHDEMO_X11_LIB"
start_game
press w 1
window_geometry
[ "$frame_top" -gt 0 ] && [ $(( win_y - frame_top )) -ge 0 ] || fail "the title bar is off the screen: $win_x,$win_y"
[ $(( win_y + win_h + frame_bottom )) -le 768 ] && [ $(( win_x + win_w + frame_right )) -le 1024 ] \
    || fail "the window leaves the screen: $win_w x $win_h at $win_x,$win_y"
[ "$win_h" -lt 768 ] && [ $(( win_w * 3 / 4 - win_h )) -ge -1 ] && [ $(( win_w * 3 / 4 - win_h )) -le 1 ] \
    || fail "the window is not the picture's shape shrunk: $win_w x $win_h"

click_and_settle 500 600     # the title; the creatures fade in
click_and_settle 290 170     # Quarm, 126 pixels wide on the screen, flies to the corner
click_and_settle 500 400 3   # a right click leaves the welcome: scene 33
quit_game
expect_game_ends 20
[ "$(save_line 6 Quarm.txt)" = "33" ] || fail "Quarm was not chosen, or not taken to scene 33"
echo "clicks through a $win_w x $win_h window land on the picture's targets"
