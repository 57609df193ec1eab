#!/usr/bin/env bash
# Forty clicks at once on the turning arrow: one sliding turn, the clicks that waited while it slid
# are dropped, and Escape pressed once the view has come to rest brings the quit question within 3 s.
set -euo pipefail
source "$LHDEMO_X11_LIB"

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

start_game
click_and_settle 500 600     # the title; the creatures fade in
click_and_settle 290 170     # Quarm, a new player
click_and_settle 500 400 3   # past the welcome: scene 33

# The question as it looks with the pointer at (300, 200); "stay" leads back.
picture_to_screen 300 200
xdotool mousemove "$screen_x" "$screen_y"
sleep 0.3
press Escape 0.8
question=$("$LHDEMO_X11_PROBE" digest)
click_and_settle 457 380

picture_to_screen 965 628
xdotool mousemove "$screen_x" "$screen_y"
sleep 0.3
before=$("$LHDEMO_X11_PROBE" digest)
first_click=$(now_ms)
# All at once, so that however quickly the view slides, the clicks after the first wait while it does.
window_geometry
"$LHDEMO_X11_PROBE" clicks "$game_window" $(( screen_x - win_x )) $(( screen_y - win_y )) 40
settle "$before" 0.03
picture_to_screen 300 200
xdotool mousemove "$screen_x" "$screen_y"
escape=$(now_ms)
xdotool key Escape
asked=""
for _ in $(seq 1 400); do
    if [ "$("$LHDEMO_X11_PROBE" digest)" = "$question" ]; then
        asked=$(now_ms)
        break
    fi
    sleep 0.02
done
[ -n "$asked" ] || fail "no quit question within 8 s of Escape"
[ $(( asked - escape )) -le 3000 ] || fail "the quit question came $(( asked - escape )) ms after Escape"
click_at 566 380
expect_game_ends 20
[ "$(save_line 6 Quarm.txt)" = "34" ] || fail "the clicks made more than one turn: saved in scene $(save_line 6 Quarm.txt)"
echo "40 clicks: one turn; the quit question $(( asked - escape )) ms after Escape, $(( asked - first_click )) ms after the first click"
