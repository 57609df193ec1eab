#!/usr/bin/env bash
# Monkey play at length, under ASan and UBSan: SEEDS seeds of PASSES passes each, spread over JOBS
# processes, every invariant checked after every pass.
#   tools/soak/monkey.sh [SEEDS [PASSES [JOBS [PRESET]]]]   (defaults 200 5000 4 asan)
set -uo pipefail
cd "$(dirname "$0")/../.."
. tools/soak/common.sh
seeds=${1:-200} passes=${2:-5000} jobs=${3:-4} preset=${4:-asan}
share() { local per=$(((seeds + $2 - 1) / $2)); echo "LHDEMO_MONKEY_SEEDS=$((1 + $1 * per)):$per LHDEMO_MONKEY_PASSES=$passes"; }
soak_test "$preset" test_monkey_screen 'monkey.*' "$jobs" share
status=$?
echo "monkey: $((($seeds + $jobs - 1) / $jobs * $jobs)) seeds x $passes passes asked, $([ $status = 0 ] && echo "no fault" || echo FAILED)"
exit $status
