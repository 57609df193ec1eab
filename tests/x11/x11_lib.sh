# Shared steps of the x11 tests, sourced inside the X session.

# The window manager, once per session.
start_window_manager() {
    if [ -z "${wm_pid:-}" ] && command -v openbox >/dev/null; then
        openbox >/dev/null 2>&1 &
        wm_pid=$!
        sleep 0.5
    fi
}

# Starts the window manager (once) and the game with the given arguments; sets game_pid and
# game_window.
start_game() {
    start_window_manager
    SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$LHDEMO_X11_GAME" "$@" >game.out 2>game.err &
    game_pid=$!
    game_window=$(timeout 30 xdotool search --sync --name "^LH Demo$" | head -n 1)
    [ -n "$game_window" ] || { echo "no game window"; cat game.err; exit 1; }
    xdotool windowactivate --sync "$game_window" 2>/dev/null || xdotool windowfocus --sync "$game_window"
    sleep 1
}

# The game window's inside on the screen and its frame: win_x win_y win_w win_h frame_top
# frame_left frame_bottom frame_right.
window_geometry() {
    read -r win_x win_y win_w win_h frame_top frame_left frame_bottom frame_right \
        < <("$LHDEMO_X11_PROBE" window "$game_window")
}

# Screen coordinates (screen_x, screen_y) of the point (x, y) of the game's 1024 x 768 picture,
# which the window shows as large as fits, centred, with black bars beside or above and below.
picture_to_screen() {
    window_geometry
    local box_x=0 box_y=0 box_w=$win_w box_h=$win_h
    if [ $(( win_w * 768 )) -le $(( win_h * 1024 )) ]; then
        box_h=$(( win_w * 768 / 1024 )); box_y=$(( (win_h - box_h) / 2 ))
    else
        box_w=$(( win_h * 1024 / 768 )); box_x=$(( (win_w - box_w) / 2 ))
    fi
    screen_x=$(( win_x + box_x + (2 * $1 + 1) * box_w / 2048 ))
    screen_y=$(( win_y + box_y + (2 * $2 + 1) * box_h / 1536 ))
}

# A click at (x, y) of the game's picture, wherever the window shows it.
click_at() {
    picture_to_screen "$1" "$2"
    xdotool mousemove "$screen_x" "$screen_y"
    sleep 0.2
    xdotool click "${3:-1}"
    sleep "${4:-0.3}"
}

# Waits (up to 20 s) for the screen to change from the digest given and then to hold still for
# three looks in a row, a quarter of a second apart (or $2 seconds): whatever a click started (a
# fade, a flight, a sliding turn) is over, however slowly the machine draws.
settle() {
    local before=$1 every=${2:-0.25} last="" now changed=0 same=0
    for _ in $(seq 1 "$(awk -v e="$every" 'BEGIN { print int(20 / e) }')"); do
        now=$("$LHDEMO_X11_PROBE" digest)
        if [ "$changed" = 0 ]; then
            [ "$now" != "$before" ] && changed=1
        elif [ "$now" = "$last" ]; then
            same=$(( same + 1 ))
            [ "$same" -ge 3 ] && return 0
        else
            same=0
        fi
        last=$now
        sleep "$every"
    done
    fail "the screen did not settle"
}

# A click at (x, y) of the picture, then a wait until what it started is over.
click_and_settle() {
    local before
    before=$("$LHDEMO_X11_PROBE" digest)
    click_at "$1" "$2" "${3:-1}" 0
    settle "$before"
}

press() {
    xdotool key "$1"
    sleep "${2:-0.3}"
}

# Escape, then a click on "quit" of the question.
quit_game() {
    press Escape 0.8
    click_at 566 380
}

# Waits up to $1 seconds for the game to end; fails if it does not. Sets game_status.
expect_game_ends() {
    for _ in $(seq 1 $(( $1 * 10 ))); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            game_status=0
            wait "$game_pid" || game_status=$?
            return 0
        fi
        sleep 0.1
    done
    echo "the game did not end"
    kill "$game_pid" 2>/dev/null || true
    exit 1
}

# A game started without its content shows "Can't find ..." in a message box: wait for the line,
# then answer the box with Return until the game ends (status in $game_status).
answer_missing_content() {
    for _ in $(seq 1 50); do
        grep -q "Can't find" game.err && break
        sleep 0.2
    done
    sleep 0.5
    for _ in 1 2 3 4 5; do
        kill -0 "$game_pid" 2>/dev/null || break
        xdotool key Return
        sleep 0.5
    done
    expect_game_ends 10
}

# Line $1 of a save file, without its CR.
save_line() {
    sed -n "$1p" "$2" | tr -d '\r'
}

# The game's latest "frames presented N shown M way W" line (it writes one on SIGUSR1).
frame_report() {
    local before
    before=$(grep -c "^frames presented" game.err || true)
    kill -USR1 "$game_pid"
    for _ in $(seq 1 100); do
        [ "$(grep -c "^frames presented" game.err || true)" -gt "$before" ] && break
        sleep 0.02
    done
    grep "^frames presented" game.err | tail -n 1
}

# The way the game shows its frames now (copied, cpu-scaled or a renderer's name).
shown_way() {
    frame_report | awk '{ print $7 }'
}

fail() {
    echo "$*"
    [ -f game.err ] && cat game.err
    exit 1
}
