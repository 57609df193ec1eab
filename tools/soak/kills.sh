#!/usr/bin/env bash
# SIGKILL during saves at length: KILLS kills in each of JOBS processes (each in a folder of its
# own), every save file checked whole after each kill and read by the next start.
#   tools/soak/kills.sh [KILLS [JOBS [PRESET]]]   (defaults 1000 2 asan)
set -uo pipefail
cd "$(dirname "$0")/../.."
. tools/soak/common.sh
kills=${1:-1000} jobs=${2:-2} preset=${3:-asan}
share() { echo "LHDEMO_KILLS=$kills"; }
soak_test "$preset" test_core_unit 'save_kills.*' "$jobs" share
