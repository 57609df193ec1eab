# Shared steps of the x11 tests, sourced inside the X session.

# Starts the window manager and the game; sets game_pid and game_window.
start_game() {
    if command -v openbox >/dev/null; then
        openbox >/dev/null 2>&1 &
        sleep 0.5
    fi
    SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$LHDEMO_X11_GAME" >game.out 2>game.err &
    game_pid=$!
    game_window=$(timeout 30 xdotool search --sync --name "^LH Demo$" | head -n 1)
    [ -n "$game_window" ] || { echo "no game window"; cat game.err; exit 1; }
    xdotool windowactivate --sync "$game_window" 2>/dev/null || xdotool windowfocus --sync "$game_window"
    sleep 1
}

# A click at (x, y) of the game's 1024 x 768 picture (the window is that size).
click_at() {
    xdotool mousemove --window "$game_window" "$1" "$2"
    sleep 0.2
    xdotool click "${3:-1}"
    sleep "${4:-0.3}"
}

press() {
    xdotool key "$1"
    sleep "${2:-0.3}"
}

# Waits up to $1 seconds for the game to end; fails if it does not.
expect_game_ends() {
    for _ in $(seq 1 $(( $1 * 10 ))); do
        kill -0 "$game_pid" 2>/dev/null || return 0
        sleep 0.1
    done
    echo "the game did not end"
    kill "$game_pid" 2>/dev/null || true
    exit 1
}
