#!/usr/bin/env bash
# idle_check.sh [GAME]: how much the real game works while the player does nothing.
#
# Starts GAME (default: build/release/game/lhdemo) under a virtual X server with a window manager,
# walks it with xdotool to each screen, leaves it alone there for IDLE_SECONDS (default 10) and
# prints, for each screen, the game's processor time as a share of one core (from /proc) and the
# frames it put on the display per second (the game's own count, which it writes to standard
# error on SIGUSR1). A still screen should cost next to nothing and show 0 frames a second; an
# animated one shows its 50.
#
# Needs xvfb-run, xdotool and openbox (tools/setup/deps.sh test installs them). Sounds go to SDL's
# dummy device unless SDL_AUDIODRIVER says otherwise, so decoding the music counts as it would.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-$here/../../build/release/game/lhdemo}")
seconds=${IDLE_SECONDS:-10}
[ -x "$game" ] || { echo "no game at $game (build it: cmake --preset release && cmake --build --preset release)"; exit 1; }

if [ -z "${IDLE_CHECK_IN_X:-}" ]; then
    for tool in xvfb-run xdotool openbox; do
        command -v "$tool" >/dev/null || { echo "$tool is missing (bash tools/setup/deps.sh test installs it)"; exit 1; }
    done
    IDLE_CHECK_IN_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$game"
fi

work=$(mktemp -d)
game_pid=""
wm_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 0.5
ticks_per_second=$(getconf CLK_TCK)

start_game() {
    SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$game" --data "$(dirname "$game")" --save "$work" \
        >"$work/game.out" 2>"$work/game.err" &
    game_pid=$!
    window=$(timeout 30 xdotool search --sync --name "^LH Demo$" | head -n 1)
    [ -n "$window" ] || { echo "no game window"; cat "$work/game.err"; exit 1; }
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    sleep 1
}

# A click at (x, y) of the game's 1024 x 768 picture; button 3 is the right one.
click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool click "${3:-1}"
    sleep "${4:-1}"
}

# The game's processor time so far, in clock ticks (user and system, all its threads).
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$game_pid/stat"
}

# The frames the game has shown so far: it writes its count on SIGUSR1.
shown_frames() {
    local before
    before=$(grep -c "^frames presented" "$work/game.err" || true)
    kill -USR1 "$game_pid"
    for _ in $(seq 1 50); do
        [ "$(grep -c "^frames presented" "$work/game.err" || true)" -gt "$before" ] && break
        sleep 0.02
    done
    grep "^frames presented" "$work/game.err" | tail -n 1 | awk '{ print $5 }'
}

# Sits on the screen for `seconds` (or $2) and prints its line.
measure() {
    local name=$1 span=${2:-$seconds} t0 f0 s0 t1 f1 s1
    t0=$(cpu_ticks); f0=$(shown_frames); s0=$(date +%s.%N)
    sleep "$span"
    t1=$(cpu_ticks); f1=$(shown_frames); s1=$(date +%s.%N)
    awk -v n="$name" -v dt="$((t1 - t0))" -v hz="$ticks_per_second" -v df="$((f1 - f0))" -v a="$s0" -v b="$s1" \
        'BEGIN { e = b - a; printf "  %-28s %6.1f %% of one core   %5.1f frames shown a second\n", n, 100 * dt / hz / e, df / e }'
}

quit_game() {
    xdotool key Escape
    sleep 0.8
    click 566 380 1 0
    for _ in $(seq 1 100); do
        kill -0 "$game_pid" 2>/dev/null || { game_pid=""; return 0; }
        sleep 0.1
    done
    echo "the game did not end"
    exit 1
}

echo "Idle check of $game, ${seconds} s a screen:"

# A new player: the title, the creatures, the welcome, the beach, the menu, the options, the walk
# to the jigsaw and the Puzzle Book.
start_game
measure "title (fading in)"
click 500 600 1 3
measure "creature choice"
click 290 170 1 4
measure "intro page"
click 500 400 3 2
measure "scene 33"
click 60 716 1 1.5
measure "menu"
click 767 143 1 1.5
measure "options"
click 500 400 3 1
click 500 400 3 2
for _ in 1 2 3; do click 965 628 1 4; done
click 880 560 1 1
measure "jigsaw bursting apart" 3
sleep 2
measure "jigsaw at rest"
click 60 716 1 1.5
click 767 222 1 2
measure "puzzle book"
xdotool key Escape
sleep 1
measure "quit question"
click 566 380 1 0
sleep 3
game_pid=""

# A player who found mancala and left while playing it: the game resumes at the board.
printf '1\r\n0\r\n1\r\n0\r\ngame\r\n93\r\nmancala\r\n\r\n\r\n6\r\n' >"$work/Bert.txt"
start_game
click 500 600 1 3
click 597 286 1 5
measure "mancala at rest"
click 60 716 1 1.5
click 767 380 1 2
measure "game book"
quit_game
