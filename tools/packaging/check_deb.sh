#!/usr/bin/env bash
# Builds the two Debian packages (the package preset: Debian's games layout) and checks them: each
# one's files against the install (the program, its menu entry, AppStream file, icons and manual
# page in lhdemo; the content exactly as generated, the fonts linked, in lhdemo-data; the licence and
# changelog in both; no driver, generator, saves or build stamps), their dependencies, lintian (an
# error or a warning fails), and the game started from the unpacked packages.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset package >/dev/null
cmake --build --preset package -j "$(nproc)"
rm -f build/package/*.deb
(cd build/package && cpack >/dev/null)
game_deb=$(ls build/package/lhdemo_*_amd64.deb)
data_deb=$(ls build/package/lhdemo-data_*_all.deb)
version=$(dpkg-deb -f "$game_deb" Version)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

# Files and links, not folders, by path alone (a link's " -> target" left out).
check_files() {  # DEB, then the expected paths on standard input
    sort > "$work/expected"
    dpkg-deb -c "$1" | awk '$1 !~ /^d/ { print $6 }' | sort > "$work/actual"
    diff -u "$work/expected" "$work/actual" || fail "$1: the file list above differs from the install's (- expected, + packaged)"
}
docs() { printf './usr/share/doc/%s/copyright\n./usr/share/doc/%s/changelog.gz\n' "$1" "$1"; }

{
    echo ./usr/games/lhdemo
    echo ./usr/share/applications/org.example.lhdemo.desktop
    echo ./usr/share/metainfo/org.example.lhdemo.metainfo.xml
    echo ./usr/share/man/man6/lhdemo.6.gz
    for size in 16 24 32 48 64 128 256 512; do
        echo "./usr/share/icons/hicolor/${size}x$size/apps/lhdemo.png"
    done
    docs lhdemo
} | check_files "$game_deb"
{
    echo ./usr/share/games/lhdemo/fonts/Arial.ttf
    echo ./usr/share/games/lhdemo/fonts/Tahoma.ttf
    echo ./usr/share/lintian/overrides/lhdemo-data
    (cd build/package/game && find images scene hotspot text sound music -type f -printf './usr/share/games/lhdemo/%p\n')
    docs lhdemo-data
} | check_files "$data_deb"

check_depends() {  # DEB, then the packages it must depend on
    local deb=$1 depends
    depends=$(dpkg-deb -f "$deb" Depends)
    shift
    for p in "$@"; do
        [[ ", $depends," == *", $p"[\ ,]* ]] || fail "$deb does not depend on $p: $depends"
    done
    echo "$deb depends on $depends"
}
check_depends "$game_deb" "lhdemo-data (= $version)" libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 \
    libsdl2-mixer-2.0-0 libjpeg62-turbo
check_depends "$data_deb" fonts-liberation fonts-dejavu-core
[ "$(dpkg-deb -f "$data_deb" Version)" = "$version" ] || fail "the two packages' versions differ"

lintian --pedantic --display-info --display-experimental --fail-on error,warning \
    "$game_deb" "$data_deb" || fail "lintian found an error or a warning (above)"

# Unpacked as dpkg would install them, the system's fonts reached where the data package links them.
root=$work/root
for deb in "$game_deb" "$data_deb"; do dpkg-deb -x "$deb" "$root"; done
ln -s /usr/share/fonts "$root/usr/share/fonts"
for font in "$root"/usr/share/games/lhdemo/fonts/*; do
    [[ "$(readlink "$font")" != /* ]] || fail "$font links by a full path: $(readlink "$font")"
    [ -f "$font" ] || fail "$font leads nowhere: $(readlink "$font")"
done
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/org.example.lhdemo.metainfo.xml" >/dev/null \
    || fail "the AppStream file is invalid: $(appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/org.example.lhdemo.metainfo.xml")"
[ "$("$root/usr/games/lhdemo" --version)" = "LH Demo $version" ] || fail "--version: $("$root/usr/games/lhdemo" --version)"

# The game from /usr/games reads /usr/share/games/lhdemo and saves in the user's folder; asked to
# stop after a few seconds it quits as a player would, saving.
mkdir -p "$work/home" "$work/elsewhere"
status=0
(cd "$work/elsewhere" && HOME=$work/home XDG_DATA_HOME='' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    timeout 5 "$root/usr/games/lhdemo" 2>"$work/game.err") || status=$?
[ "$status" = 124 ] || fail "the packaged game ended by itself (status $status): $(cat "$work/game.err")"
[ -f "$work/home/.local/share/lhdemo/options.txt" ] || fail "the packaged game saved no options.txt: $(find "$work/home")"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the packaged game wrote in its working folder: $(ls -A "$work/elsewhere")"
echo "$game_deb, $data_deb: files as installed, lintian clean, the game plays from /usr/games"
