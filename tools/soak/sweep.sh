#!/usr/bin/env bash
# The whole content sweep: every data file removed, emptied and filled with garbage in turn, both
# roads played over each, spread over JOBS processes.
#   tools/soak/sweep.sh [JOBS [PRESET]]   (defaults 4 asan)
set -uo pipefail
cd "$(dirname "$0")/../.."
. tools/soak/common.sh
jobs=${1:-4} preset=${2:-asan}
share() { echo "LHDEMO_SWEEP=all LHDEMO_SWEEP_SHARD=$1/$2"; }
soak_test "$preset" e2e/test_e2e_long 'content_sweep.*' "$jobs" share
