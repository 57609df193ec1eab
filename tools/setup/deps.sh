#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs and that this machine lacks.
#   deps.sh build   what building, playing and making the Debian packages needs (dpkg-dev and file,
#                   with which CPack finds the libraries the program depends on)
#   deps.sh test    that, plus what the tests and the package check need (a virtual X server, a
#                   window manager, xdotool, the X libraries' headers, the desktop entry and AppStream
#                   validators, lintian, and clang with its runtimes for libFuzzer, ASan and UBSan:
#                   the fuzz preset)
#   deps.sh web [PACKAGE...]   what building, serving and testing the browser build needs
#                   (emscripten, chromium, python3 to serve it), plus any packages named after it
# As root it runs apt-get; otherwise it prints the one line to run and stops.
set -euo pipefail

build_packages=(cmake g++ make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libjpeg62-turbo-dev
    libvorbis-dev fonts-liberation fonts-dejavu-core dpkg-dev file)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool openbox clang libclang-rt-14-dev
    libx11-dev libxrandr-dev desktop-file-utils appstream lintian)
web_packages=(emscripten chromium python3)

packages=("${build_packages[@]}")
if [ "${1:-build}" = "test" ]; then
    packages+=("${test_packages[@]}")
fi
if [ "${1:-build}" = "web" ]; then
    packages+=("${web_packages[@]}" "${@:2}")
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
else
    echo "These packages are missing. Install them, then run this command again:"
    echo "  sudo apt-get install ${missing[*]}"
    exit 1
fi
