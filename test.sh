#!/usr/bin/env bash
# Builds everything (installing missing packages first) and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup/deps.sh test
cmake --preset dev
cmake --build --preset dev -j "$(nproc)"
# The browser's whole-game play takes minutes in real time: its own label, run on purpose.
ctest --preset dev -j "$(nproc)" -LE '^web_long$'
