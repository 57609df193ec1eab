#!/usr/bin/env bash
# Builds the game's libraries for WebAssembly from Debian's own source packages, into
# build/web-deps/: SDL2, SDL2_image, SDL2_mixer, SDL2_ttf with FreeType and HarfBuzz, and
# libjpeg-turbo, all static.
#
# The versions are those of the Debian packages the desktop build uses (libsdl2-dev and friends),
# so both builds run the same libraries. Their sources come from Debian's archive through apt,
# which checks them against the archive's signed index; a private source list holds the deb-src
# entries while fetching and is removed afterwards, so the system's apt setup is never touched.
# The build is reused while the versions and this recipe stay the same.
#
#   web/deps.sh [DEPS_DIR]    (default build/web-deps)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deps="$(realpath -m "${1:-$root/build/web-deps}")"
prefix="$deps/prefix"
jobs="${JOBS:-$(nproc)}"
source "$root/web/toolchain.sh"

# Source package (as apt names it) from the binary package the desktop build installs.
binaries=(libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libfreetype-dev libharfbuzz-dev
    libjpeg62-turbo-dev)
wanted=""
for b in "${binaries[@]}"; do
    line="$(dpkg-query -W -f='${source:Package} ${source:Version}\n' "$b" 2>/dev/null)" || {
        echo "web/deps.sh: $b is not installed (tools/setup/deps.sh build installs it)" >&2
        exit 1
    }
    wanted+="$line"$'\n'
done
recipe="$(sha256sum "$root/web/deps.sh" | cut -d' ' -f1)"
stamp="$wanted""recipe $recipe"$'\n'
if printf '%s' "$stamp" | cmp -s - "$prefix/.built"; then
    echo "web/deps.sh: the wasm libraries in $prefix are up to date"
    exit 0
fi

# Only what this script makes there goes, whatever folder it was given.
rm -rf "$deps/src" "$deps/build" "$deps/apt" "$prefix" "$deps"/*.log
mkdir -p "$deps/src" "$prefix"

# Fetch: a private apt configuration with deb-src entries for the suites the system uses.
apt_dir="$deps/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts"
for suite in bookworm bookworm-updates; do
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main"
done >"$apt_dir/sources.list"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main" \
    >>"$apt_dir/sources.list"
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
# As root apt downloads as its own user, who must be able to write where the files go.
if [ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1; then
    chown -R _apt "$apt_dir" "$deps/src"
fi
apt-get -q "${apt_options[@]}" update >"$deps/apt.log"
specs=()
while read -r name version; do
    [ -n "$name" ] && specs+=("$name=$version")
done <<<"$wanted"
(cd "$deps/src" && apt-get -q "${apt_options[@]}" source --download-only "${specs[@]}" >>"$deps/apt.log" 2>&1) ||
    { tail -n 20 "$deps/apt.log"; exit 1; }
rm -rf "$apt_dir"
while read -r name version; do
    # apt has checked every file against Debian's signed index; dpkg-source checks them again
    # against the .dsc (and says it lacks Debian's keyring to check the .dsc's own signature).
    [ -n "$name" ] && (cd "$deps/src" && dpkg-source -x "${name}_${version#*:}.dsc" "$name" >>"$deps/unpack.log" 2>&1)
done <<<"$wanted"

# Every library static, optimised, with the emscripten toolchain; each finds the ones before it
# in the prefix.
build() {
    local name="$1"
    shift
    local build_dir="$deps/build/$name"
    emcmake cmake -S "$deps/src/$name" -B "$build_dir" -G "Unix Makefiles" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CROSSCOMPILING_EMULATOR="$LHDEMO_WEB_NODE" \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$deps/$name.configure.log" 2>&1 ||
        { tail -n 30 "$deps/$name.configure.log"; exit 1; }
    cmake --build "$build_dir" -j "$jobs" >"$deps/$name.build.log" || { tail -n 30 "$deps/$name.build.log"; exit 1; }
    cmake --install "$build_dir" >/dev/null
    echo "web/deps.sh: built $name"
}

# Only what the game uses: video, events, timers and audio; no joysticks, no OpenGL (the game
# composes its frames itself and the page shows them).
build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
    -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_CCACHE=OFF
build libjpeg-turbo -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF \
    -DWITH_JAVA=OFF -DWITH_ARITH_ENC=OFF
# PNG through stb_image (no libpng or zlib to build); BMP is SDL's own. JPEGs the game decodes
# with libjpeg-turbo itself.
build libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_BMP=ON \
    -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
    -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
# Ogg Vorbis through stb_vorbis, WAV built in.
build libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF
build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON
# Text is laid out by harfbuzz, as Debian's SDL2_ttf does it: the same kerning, the same lines.
build harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF
build libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON

rm -rf "$deps/build"
printf '%s' "$stamp" >"$prefix/.built"
echo "web/deps.sh: the wasm libraries are in $prefix"
