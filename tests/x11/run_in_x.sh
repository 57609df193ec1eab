#!/usr/bin/env bash
# run_in_x.sh TEST_SCRIPT GAME CONTENT: runs one x11 test in a fresh working folder (the content
# linked in, saves written there) inside a virtual X server with a window manager.
set -euo pipefail
script=$1 game=$2 content=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for d in images scene hotspot fonts text sound music; do
    ln -s "$content/$d" "$work/$d"
done
cd "$work"
export LHDEMO_X11_GAME=$game LHDEMO_X11_LIB=$(dirname "$0")/x11_lib.sh
xvfb-run -a -s "-screen 0 1024x768x24" bash "$script"
