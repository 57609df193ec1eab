#!/usr/bin/env bash
# A display that offers 1024 x 768 at the desktop's rate: the game switches to exactly that mode
# (not the 75 Hz one), W gives the desktop its own mode back, and so does the end of the game.
# x11-screen: 1280x1024x24
set -euo pipefail
source "$LHDEMO_X11_LIB"

expect_mode() {
    local mode
    mode=$("$LHDEMO_X11_PROBE" mode)
    [ "$mode" = "$1" ] || fail "$2: the screen runs $mode, not $1"
}

# The window manager first: starting, it drops modes added before it.
start_window_manager
"$LHDEMO_X11_PROBE" modes 1280x1024@60 1024x768@75 1024x768@60
expect_mode 1280x1024@60 "the desktop"

start_game
expect_mode 1024x768@60 "full screen"
window_geometry
[ "$win_x $win_y $win_w $win_h" = "0 0 1024 768" ] || fail "full screen: the window is $win_w x $win_h at $win_x,$win_y"

press w 1
expect_mode 1280x1024@60 "in a window"
window_geometry
[ "$win_w x $win_h" = "1024 x 768" ] && [ $(( win_y - frame_top )) -ge 0 ] || fail "the window is $win_w x $win_h at $win_x,$win_y"

press w 1
expect_mode 1024x768@60 "full screen again"

quit_game
expect_game_ends 20
expect_mode 1280x1024@60 "after the game"
echo "the 1024 x 768 mode at the desktop's 60 Hz chosen, the desktop's own mode restored"
