#!/usr/bin/env bash
# Builds everything (installing missing packages first) and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup/deps.sh test
cmake --preset dev
cmake --build --preset dev -j "$(nproc)"
ctest --preset dev -j "$(nproc)"
