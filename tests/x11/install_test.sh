#!/usr/bin/env bash
# The game installed into a temporary prefix and started by a new user from an empty folder: it
# reads its content from the prefix and writes only to ~/.local/share/lhdemo; the desktop entry
# and the AppStream file validate; the command line answers; a missing content folder is reported.
set -euo pipefail
source "$LHDEMO_X11_LIB"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/prefix
"$LHDEMO_CMAKE" --install "$LHDEMO_BUILD_DIR" --prefix "$prefix" >/dev/null

for size in 16 24 32 48 64 128 256 512; do
    [ -f "$prefix/share/icons/hicolor/${size}x$size/apps/lhdemo.png" ] || fail "no $size-pixel icon"
done
desktop-file-validate "$prefix/share/applications/org.example.lhdemo.desktop" || fail "the desktop entry is invalid"
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/org.example.lhdemo.metainfo.xml" >/dev/null \
    || fail "the AppStream file is invalid: $(appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/org.example.lhdemo.metainfo.xml")"
[ -f "$prefix/share/man/man6/lhdemo.6.gz" ] || fail "no manual page"
[ -x "$prefix/bin/lhdemo" ] && [ -f "$prefix/share/lhdemo/images/pointer.bmp" ] || fail "game or content missing"
[ -f "$prefix/share/lhdemo/fonts/Arial.ttf" ] || fail "the fonts are not reachable"

export HOME=$root/home
unset XDG_DATA_HOME
mkdir -p "$HOME" "$root/elsewhere"
cd "$root/elsewhere"
export LHDEMO_X11_GAME=$prefix/bin/lhdemo
find "$prefix" -printf '%p %s %T@\n' | sort > "$root/before"

[ "$("$LHDEMO_X11_GAME" --version)" = "LH Demo 1.4" ] || fail "--version: $("$LHDEMO_X11_GAME" --version)"
"$LHDEMO_X11_GAME" -h | grep -q -- "--save DIR" || fail "-h names no --save"
status=0
"$LHDEMO_X11_GAME" --frobnicate 2>"$root/usage" || status=$?
[ "$status" = 2 ] && [ "$(wc -l < "$root/usage")" = 1 ] && grep -q "usage: lhdemo" "$root/usage" \
    || fail "a bad argument: status $status, $(cat "$root/usage")"

start_game
quit_game
expect_game_ends 20
[ "$(od -An -c "$HOME/.local/share/lhdemo/options.txt" | tr -s ' ')" = " 1 \r \n 1 \r \n 1 \r \n" ] \
    || fail "no options.txt in ~/.local/share/lhdemo: $(find "$HOME")"
[ -z "$(ls -A "$root/elsewhere" | grep -v '^game\.')" ] || fail "written in the working folder: $(ls -A)"
find "$prefix" -printf '%p %s %T@\n' | sort | cmp -s - "$root/before" || fail "something under the prefix changed"

# No content where it is looked for: the usual message, then status 3 once it is acknowledged.
"$LHDEMO_X11_GAME" --data /missing >game.out 2>game.err &
game_pid=$!
answer_missing_content
grep -q "Can't find /missing/images/pointer.bmp" game.err || fail "no message about the missing content"
[ "$game_status" = 3 ] || fail "a missing content folder ended with status $game_status"
echo "installed: content from the prefix, options in ~/.local/share/lhdemo, nothing else written"
