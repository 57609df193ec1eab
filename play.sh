#!/usr/bin/env bash
# Builds everything (installing missing packages first) and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup/deps.sh build
cmake --preset release
cmake --build --preset release -j "$(nproc)"
cd build/release/game
exec ./lhdemo
