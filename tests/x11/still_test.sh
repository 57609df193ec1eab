#!/usr/bin/env bash
# In the real window a still screen shows no new frames; moving the pointer over it shows one, and
# so does the window being uncovered: what lay under the other window is drawn again.
set -euo pipefail
source "$LHDEMO_X11_LIB"

# The frames the game has put on the display so far.
shown() {
    frame_report | awk '{ print $5 }'
}

start_game
click_and_settle 500 600     # the title; the creatures fade in and wait
a=$(shown)
sleep 2
b=$(shown)
[ "$b" = "$a" ] || fail "the still creature choice showed $((b - a)) frames in 2 s"

picture_to_screen 300 300
xdotool mousemove "$screen_x" "$screen_y"
sleep 0.5
c=$(shown)
[ "$c" -gt "$b" ] || fail "moving the pointer showed no frame"

sleep 1
seen=$("$LHDEMO_X11_PROBE" digest)
"$LHDEMO_X11_PROBE" cover 300
sleep 0.5
[ "$("$LHDEMO_X11_PROBE" digest)" = "$seen" ] || fail "the uncovered window was not drawn again"
d=$(shown)
sleep 2
[ "$(shown)" = "$d" ] || fail "the screen did not come to rest again"
quit_game
expect_game_ends 20
echo "still: no frames; a pointer move and an uncovering: the frame again"
