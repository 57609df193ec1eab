#!/usr/bin/env bash
# The X server killed under the running game, 20 times at different moments: each time the game
# ends by itself with status 1 and one line naming the display, never by a signal, and the progress
# it saves on the way out is whole and current (the scene it had turned to).
set -euo pipefail
source "$LHDEMO_X11_LIB"

kills=${LHDEMO_DISPLAY_KILLS:-20}
# Quarm stands on the beach, scene 33; each run turns once, right to 34 or back left to 33.
printf '0\r\n0\r\n0\r\n0\r\nscene\r\n33\r\n\r\n\r\n\r\n33\r\n' >Quarm.txt
scene=33

for run in $(seq 1 "$kills"); do
    # A server of the run's own, on whatever display number is free.
    rm -f display.txt
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>display.txt >/dev/null 2>&1 &
    server_pid=$!
    for _ in $(seq 1 250); do [ -s display.txt ] && break; sleep 0.02; done
    [ -s display.txt ] || fail "run $run: no X server of its own"
    display=":$(cat display.txt)"
    DISPLAY=$display SDL_AUDIODRIVER=dummy "$LHDEMO_X11_GAME" >game.out 2>game.err &
    game_pid=$!
    for _ in $(seq 1 400); do
        DISPLAY=$display xdotool search --name "^LH Demo$" >/dev/null && break
        sleep 0.05
    done
    sleep 0.2
    # The title, the creatures' fade, Quarm, his greeting: each click cuts the wait short. The window
    # fills the server's screen, so the picture's places are the screen's.
    for place in "500 600" "5 5" "290 170" "290 170"; do
        DISPLAY=$display xdotool mousemove $place click 1
        sleep 0.1
    done
    sleep 0.1
    if [ "$scene" = 33 ]; then arrow="965 628" next=34; else arrow="830 625" next=33; fi
    DISPLAY=$display xdotool mousemove $arrow click 1
    # Killed at a different moment each run, from at once to well after the view came to rest:
    # early on, the turn may not have been made yet.
    delay=$(( (run * 37) % 50 ))
    sleep "0.$(printf %02d "$delay")"
    kill -KILL "$server_pid"
    wait "$server_pid" 2>/dev/null || true
    status=0
    for _ in $(seq 1 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
    wait "$game_pid" || status=$?
    [ "$status" = 1 ] || fail "run $run: the game ended with status $status"
    [ "$(cat game.err)" = "LH Demo: lost the display $display (options and progress saved)" ] \
        || fail "run $run: standard error said: $(cat game.err)"
    [ "$(wc -l <Quarm.txt)" = 10 ] && [ "$(save_line 5 Quarm.txt)" = scene ] \
        || fail "run $run: the progress file is not whole: $(cat -A Quarm.txt)"
    saved=$(save_line 6 Quarm.txt)
    [ "$saved" = "$next" ] || { [ "$delay" -lt 20 ] && [ "$saved" = "$scene" ]; } \
        || fail "run $run: saved in scene $saved, ${delay}0 ms after the turn from $scene to $next"
    scene=$saved
done
echo "the X server killed $kills times: status 1 and one line each time, the progress whole and current"
