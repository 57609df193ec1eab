#!/usr/bin/env bash
# A virtual display with one mode at a rate it cannot tell (0) and larger than the picture: the
# game is full screen on that mode, the picture scaled and letterboxed; W shows a window with its
# title bar on the screen, W again full screen.
# x11-screen: 1280x1024x24
set -euo pipefail
source "$LHDEMO_X11_LIB"

expect_full_screen() {
    window_geometry
    [ "$win_x $win_y $win_w $win_h" = "0 0 1280 1024" ] || fail "$1: the window is $win_w x $win_h at $win_x,$win_y"
}

# Mostly black (the bars), or not (the title's evening sky).
brightness() {
    read -r r g b < <("$LHDEMO_X11_PROBE" pixel "$1" "$2")
    echo $(( r + g + b ))
}

start_game
expect_full_screen "at start"
# 1280 x 960 for the picture: bars of 32 pixels above and below it.
for y in 4 28 996 1020; do
    [ "$(brightness 640 $y)" -lt 12 ] || fail "no black bar at y $y"
done
for y in 40 512 980; do
    [ "$(brightness 640 $y)" -gt 60 ] || fail "no picture at y $y"
done
# The pointer starts on (500, 384) of the picture, wherever that is on the screen.
picture_to_screen 500 384
eval "$(xdotool getmouselocation --shell)"
[ $(( X - screen_x )) -ge -1 ] && [ $(( X - screen_x )) -le 1 ] && [ $(( Y - screen_y )) -ge -1 ] \
    && [ $(( Y - screen_y )) -le 1 ] || fail "the pointer starts at $X,$Y, not at $screen_x,$screen_y"

press w 1
window_geometry
[ "$win_w x $win_h" = "1024 x 768" ] || fail "the window is $win_w x $win_h"
[ "$frame_top" -gt 0 ] || fail "the window has no title bar"
[ $(( win_y - frame_top )) -ge 0 ] && [ $(( win_x - frame_left )) -ge 0 ] \
    && [ $(( win_x + win_w + frame_right )) -le 1280 ] && [ $(( win_y + win_h + frame_bottom )) -le 1024 ] \
    || fail "the window's frame leaves the screen: $win_x,$win_y frame $frame_top $frame_left $frame_bottom $frame_right"

press w 1
expect_full_screen "after W twice"

quit_game
expect_game_ends 20
[ -f options.txt ] || fail "quitting saved nothing"
echo "full screen letterboxed on the desktop's 1280 x 1024 mode at rate 0, a window with its title bar between"
