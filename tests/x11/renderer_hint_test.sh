#!/usr/bin/env bash
# SDL_RENDER_DRIVER is honoured: the renderer it names shows the frames, and they show the
# picture; without it the frame is copied to the window one to one.
set -euo pipefail
source "$LHDEMO_X11_LIB"

# The title's evening sky, not black.
expect_picture() {
    read -r r g b < <("$LHDEMO_X11_PROBE" pixel 512 200)
    [ $(( r + g + b )) -gt 60 ] || fail "$1: no picture on the screen"
}

run_with() {
    if [ -n "$1" ]; then
        SDL_RENDER_DRIVER=$1 start_game
    else
        start_game
    fi
    local way
    way=$(shown_way)
    [ "$way" = "$2" ] || fail "SDL_RENDER_DRIVER='$1': frames shown $way, not $2"
    expect_picture "shown $2"
    quit_game
    expect_game_ends 20
}

run_with "" copied
run_with software software
if "$LHDEMO_X11_PROBE" has GLX; then
    run_with opengl opengl
    echo "copied by default, shown by the software and the OpenGL renderers when named"
else
    echo "copied by default, shown by the software renderer when named (no GLX here for OpenGL)"
fi
