#!/usr/bin/env bash
# A large screen: W gives a window of twice the picture, every frame pixel a sharp 2 x 2 block,
# and clicks through it land on the picture's targets; resized by the player, the window shows the
# picture scaled (on the CPU: this machine's OpenGL is a software rasteriser) and clicks still land.
# x11-screen: 3840x2160x24
set -euo pipefail
source "$LHDEMO_X11_LIB"

# The colour at window pixel (x, y), as "R G B".
window_pixel() {
    "$LHDEMO_X11_PROBE" pixel $(( win_x + $1 )) $(( win_y + $2 ))
}

start_game
press w 1.5
window_geometry
[ "$win_w x $win_h" = "2048 x 1536" ] || fail "the window opened at $win_w x $win_h, not 2048 x 1536"
[ "$(shown_way)" = "cpu-scaled" ] || fail "a window of twice the picture is shown $(shown_way)"
for at in "200 400" "1000 300" "1600 1200" "422 1290"; do
    read -r x y <<<"$at"
    a=$(window_pixel "$x" "$y"); b=$(window_pixel $(( x + 1 )) "$y")
    c=$(window_pixel "$x" $(( y + 1 ))); d=$(window_pixel $(( x + 1 )) $(( y + 1 )))
    [ "$a" = "$b" ] && [ "$a" = "$c" ] && [ "$a" = "$d" ] || fail "the block at $x,$y is not one pixel: $a / $b / $c / $d"
done

click_and_settle 500 600     # the title; the creatures fade in
xdotool windowsize "$game_window" 1500 1000
sleep 1
window_geometry
[ "$win_w x $win_h" = "1500 x 1000" ] || fail "the window did not take its new size: $win_w x $win_h"
[ "$(shown_way)" = "cpu-scaled" ] || fail "the resized window is shown $(shown_way)"
click_and_settle 290 170     # Quarm flies to the corner
click_and_settle 500 400 3   # a right click leaves the welcome: scene 33
quit_game
expect_game_ends 20
[ "$(save_line 6 Quarm.txt)" = "33" ] || fail "Quarm was not chosen, or not taken to scene 33"
echo "a 2048 x 1536 window of sharp blocks, then 1500 x 1000, and every click on its target"
