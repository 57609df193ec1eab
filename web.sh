#!/usr/bin/env bash
# Builds the game for the browser (installing what is missing first) and serves it.
#   ./web.sh               build, then serve build/web/ on http://127.0.0.1:8080/
#   ./web.sh --build-only  build only
#   ./web.sh --port N      serve on port N instead
# build/web/ is a folder of static files (page, script, wasm, data) that any web host can serve.
set -euo pipefail
cd "$(dirname "$0")"

serve=1
port=8080
while [ $# -gt 0 ]; do
    case "$1" in
    --build-only) serve=0 ;;
    --port)
        [ $# -ge 2 ] || { echo "web.sh: --port needs a number" >&2; exit 2; }
        port="$2"
        shift
        ;;
    *)
        echo "usage: ./web.sh [--build-only] [--port N]" >&2
        exit 2
        ;;
    esac
    shift
done
jobs="$(nproc)"

# Debian's packages: the desktop build's (the content is generated natively), emscripten,
# chromium for the tests, and node's npm when this machine has none.
extra=()
command -v npm >/dev/null || extra+=(npm)
bash tools/setup/deps.sh web "${extra[@]}"

# The browser tests' node packages, exactly as the lock file has them.
if ! cmp -s web/package-lock.json web/node_modules/.lhdemo-lock 2>/dev/null; then
    (cd web && npm ci --no-audit --no-fund)
    cp web/package-lock.json web/node_modules/.lhdemo-lock
fi

# The SDL2 family for wasm, from Debian's sources: built once, reused while their versions stay.
JOBS="$jobs" bash web/deps.sh build/web-deps

# The content, generated natively as the release build does.
cmake --preset release >/dev/null
cmake --build --preset release --target content -j "$jobs"

# The game for wasm.
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
echo "web.sh: the browser build is in build/web/"

if [ "$serve" -eq 1 ]; then
    echo "web.sh: serving it on http://127.0.0.1:$port/ (Ctrl+C stops)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
fi
