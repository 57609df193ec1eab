#!/usr/bin/env bash
# run_in_x.sh TEST_SCRIPT GAME CONTENT: runs one x11 test in a fresh working folder (the content
# linked in, saves written there) inside a virtual X server with a window manager. The screen is
# 1024 x 768 unless the script names another in a line "# x11-screen: WxHxDEPTH".
set -euo pipefail
script=$1 game=$2 content=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for d in images scene hotspot fonts text sound music; do
    ln -s "$content/$d" "$work/$d"
done
screen=$(sed -n 's/^# x11-screen: *\([0-9x]*\).*/\1/p' "$script")
cd "$work"
export LHDEMO_X11_GAME=$game LHDEMO_X11_LIB=$(dirname "$0")/x11_lib.sh
xvfb-run -a -s "-screen 0 ${screen:-1024x768x24}" bash "$script"
