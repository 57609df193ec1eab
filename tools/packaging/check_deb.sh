#!/usr/bin/env bash
# Builds the Debian package from the release build and checks what it installs: the game, the
# content exactly as generated, the fonts linked, the desktop entry, the AppStream file and the
# icons, and nothing else (no driver, generator, saves or build stamps).
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
rm -f build/release/lhdemo_*.deb
(cd build/release && cpack -G DEB >/dev/null)
deb=$(ls build/release/lhdemo_*_*.deb)

expected=$(mktemp) actual=$(mktemp)
trap 'rm -f "$expected" "$actual"' EXIT
{
    echo ./usr/bin/lhdemo
    echo ./usr/share/applications/org.example.lhdemo.desktop
    echo ./usr/share/metainfo/org.example.lhdemo.metainfo.xml
    for size in 16 24 32 48 64 128 256 512; do
        echo "./usr/share/icons/hicolor/${size}x$size/apps/lhdemo.png"
    done
    echo ./usr/share/lhdemo/fonts/Arial.ttf
    echo ./usr/share/lhdemo/fonts/Tahoma.ttf
    (cd build/release/game && find images scene hotspot text sound music -type f -printf './usr/share/lhdemo/%p\n')
} | sort > "$expected"
# Files and links, not folders, by path alone (a link's " -> target" left out).
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort > "$actual"
if ! diff -u "$expected" "$actual"; then
    echo "$deb: the file list above differs from the install's (- expected, + packaged)"
    exit 1
fi
depends=$(dpkg-deb -f "$deb" Depends)
for p in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libjpeg62-turbo fonts-liberation fonts-dejavu-core; do
    [[ "$depends" == *"$p"* ]] || { echo "$deb does not depend on $p: $depends"; exit 1; }
done
echo "$deb: $(wc -l < "$actual") files as installed, depends on $depends"
