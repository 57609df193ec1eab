#!/usr/bin/env bash
# idle_check.sh [GAME]: how much the real game works while the player does nothing, against a
# bare SDL program redrawing the same size at 50 Hz in the same run.
#
# For each display (IDLE_DISPLAYS, default "window full-1920x1080 full-3840x2160": the game's
# 1024 x 768 window on a 1920 x 1080 screen, and full screen on a screen of that size, the picture
# scaled) and each OpenGL setting (IDLE_GL, default "on off": Mesa's OpenGL as the virtual X server
# offers it, or refused, the server started without GLX), it starts a virtual X server with a
# window manager, measures tools/idle/bare_redraw there, then starts GAME (default
# build/release/game/lhdemo), walks it with xdotool to each screen, leaves it alone there for
# IDLE_SECONDS (default 5) and prints, for each screen, the game's processor time as a share of
# one core (from /proc), that time against the bare program's, the frames it put on the display
# per second (the game's own count, which it writes to standard error on SIGUSR1) and the way
# it showed them. A still screen should cost next to nothing and show 0 frames a second; an
# animated one shows its 50.
#
# Beside each figure stands the X server's processor time over the same span, for the bare
# program and for the game: a frame put into X shared memory is copied by the server, so the
# program's own share leaves that work out, the bare program's as much as the game's. The last
# column sets the two together (the game and the server against the bare program and the server).
#
# Needs xvfb-run, xdotool and openbox (tools/setup/deps.sh test installs them), and the bare
# program built beside the game (the release preset builds both). Sounds go to SDL's dummy device
# unless SDL_AUDIODRIVER says otherwise, so decoding the music counts as it would.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-$here/../../build/release/game/lhdemo}")
bare=${IDLE_BARE:-$(dirname "$game")/../tools/idle/bare_redraw}
seconds=${IDLE_SECONDS:-5}
[ -x "$game" ] || { echo "no game at $game (build it: cmake --preset release && cmake --build --preset release)"; exit 1; }
[ -x "$bare" ] || { echo "no bare program at $bare (the release preset builds it)"; exit 1; }

if [ -z "${IDLE_CHECK_DISPLAY:-}" ]; then
    for tool in xvfb-run xdotool openbox; do
        command -v "$tool" >/dev/null || { echo "$tool is missing (bash tools/setup/deps.sh test installs it)"; exit 1; }
    done
    for gl in ${IDLE_GL:-on off}; do
        for display in ${IDLE_DISPLAYS:-window full-1920x1080 full-3840x2160}; do
            size=${display#full-}
            [ "$display" = window ] && size=1920x1080
            extension=""
            [ "$gl" = off ] && extension="-extension GLX"
            IDLE_CHECK_DISPLAY=$display IDLE_CHECK_GL=$gl IDLE_BARE=$bare \
                xvfb-run -a -s "-screen 0 ${size}x24 $extension" bash "$0" "$game"
        done
    done
    exit 0
fi

display=$IDLE_CHECK_DISPLAY
work=$(mktemp -d)
game_pid=""
bare_pid=""
wm_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$bare_pid" ] && kill "$bare_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 0.5
ticks_per_second=$(getconf CLK_TCK)

# A process's processor time so far, in clock ticks (user and system, all its threads); 0 for
# no process.
cpu_ticks() {
    if [ -n "$1" ] && [ -r "/proc/$1/stat" ]; then
        awk '{ print $14 + $15 }' "/proc/$1/stat"
    else
        echo 0
    fi
}

# The X server of $DISPLAY: the Xvfb that xvfb-run started beside this script, or any X server
# whose command line names the display. Empty when none is found.
x_server_pid() {
    local number=${DISPLAY#*:} p
    number=${number%%.*}
    for p in $(pgrep -P "$PPID" -x Xvfb) $(pgrep -x 'Xvfb|Xorg|X'); do
        if tr '\0' ' ' <"/proc/$p/cmdline" 2>/dev/null | grep -qE "(^| ):$number( |$)"; then
            echo "$p"
            return
        fi
    done
}
x_server=$(x_server_pid)

# The shares of one core the process and the X server used over the same `seconds`, as "P X".
cpu_shares() {
    local t0 t1 x0 x1 s0 s1
    t0=$(cpu_ticks "$1"); x0=$(cpu_ticks "$x_server"); s0=$(date +%s.%N)
    sleep "${2:-$seconds}"
    t1=$(cpu_ticks "$1"); x1=$(cpu_ticks "$x_server"); s1=$(date +%s.%N)
    awk -v dt="$((t1 - t0))" -v dx="$((x1 - x0))" -v hz="$ticks_per_second" -v a="$s0" -v b="$s1" \
        'BEGIN { printf "%.1f %.1f", 100 * dt / hz / (b - a), 100 * dx / hz / (b - a) }'
}

# The yardstick: the bare program at the game's size, left alone for a while first.
full=""
[ "$display" != window ] && full=--full-screen
"$bare" $full >"$work/bare.out" 2>"$work/bare.err" &
bare_pid=$!
sleep 2
read -r bare_share bare_x_share <<<"$(cpu_shares "$bare_pid")"
kill "$bare_pid"
wait "$bare_pid" 2>/dev/null || true
bare_pid=""
echo "Idle check of $game, $display, OpenGL ${IDLE_CHECK_GL}, ${seconds} s a screen:"
[ -n "$x_server" ] || echo "  (no X server found for $DISPLAY: its column reads 0)"
echo "  bare SDL program at 50 Hz ($(sed -n 's/^bare_redraw: //p' "$work/bare.err"))   $bare_share % of one core   X server $bare_x_share %"

start_game() {
    SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$game" --data "$(dirname "$game")" --save "$work" \
        >"$work/game.out" 2>"$work/game.err" &
    game_pid=$!
    window=$(timeout 30 xdotool search --sync --name "^LH Demo$" | head -n 1)
    [ -n "$window" ] || { echo "no game window"; cat "$work/game.err"; exit 1; }
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    sleep 1
    if [ "$display" = window ]; then
        xdotool key w
        sleep 1.5
    fi
}

# A click at (x, y) of the game's 1024 x 768 picture, wherever the window shows it (letterboxed
# into the window); button 3 is the right one.
click() {
    local X Y WIDTH HEIGHT SCREEN WINDOW box_x=0 box_y=0 box_w box_h
    eval "$(xdotool getwindowgeometry --shell "$window")"
    box_w=$WIDTH box_h=$HEIGHT
    if [ $(( WIDTH * 768 )) -le $(( HEIGHT * 1024 )) ]; then
        box_h=$(( WIDTH * 768 / 1024 )); box_y=$(( (HEIGHT - box_h) / 2 ))
    else
        box_w=$(( HEIGHT * 1024 / 768 )); box_x=$(( (WIDTH - box_w) / 2 ))
    fi
    xdotool mousemove $(( X + box_x + (2 * $1 + 1) * box_w / 2048 )) $(( Y + box_y + (2 * $2 + 1) * box_h / 1536 ))
    sleep 0.2
    xdotool click "${3:-1}"
    sleep "${4:-1}"
}

# The game's latest "frames presented N shown M way W" line: it writes one on SIGUSR1.
frame_report() {
    local before
    before=$(grep -c "^frames presented" "$work/game.err" || true)
    kill -USR1 "$game_pid"
    for _ in $(seq 1 50); do
        [ "$(grep -c "^frames presented" "$work/game.err" || true)" -gt "$before" ] && break
        sleep 0.02
    done
    grep "^frames presented" "$work/game.err" | tail -n 1
}

# Sits on the screen for `seconds` (or $2) and prints its line.
measure() {
    local name=$1 span=${2:-$seconds} f0 f1 s0 s1 share x_share way
    f0=$(frame_report | awk '{ print $5 }'); s0=$(date +%s.%N)
    read -r share x_share <<<"$(cpu_shares "$game_pid" "$span")"
    f1=$(frame_report); s1=$(date +%s.%N)
    way=$(echo "$f1" | awk '{ print $7 }')
    awk -v n="$name" -v share="$share" -v x="$x_share" -v bare="$bare_share" -v bare_x="$bare_x_share" \
        -v df="$(( $(echo "$f1" | awk '{ print $5 }') - f0 ))" -v a="$s0" -v b="$s1" -v way="$way" \
        'BEGIN { printf "  %-28s %6.1f %% of one core = %5.2f x bare   %5.1f frames shown a second (%s)   X server %4.1f %% (game + server = %5.2f x bare + server)\n",
                 n, share, (bare > 0 ? share / bare : 0), df / (b - a), way, x, (bare + bare_x > 0 ? (share + x) / (bare + bare_x) : 0) }'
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
click 880 560 1 0.5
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
click 455 453 1 0.2
measure "mancala balls travelling" 1.5
sleep 4
click 60 716 1 1.5
click 767 380 1 2
measure "game book"
quit_game
