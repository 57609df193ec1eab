#!/usr/bin/env bash
# Monkey play at length, under ASan and UBSan: SEEDS seeds of PASSES passes each, spread over JOBS
# processes, every invariant checked after every pass. Each seed runs as its own test process and
# reports as it ends, so a long run shows its progress; the total comes last.
#   tools/soak/monkey.sh [SEEDS [PASSES [JOBS [PRESET [FIRST]]]]]   (defaults 200 5000 4 asan 1)
set -uo pipefail
cd "$(dirname "$0")/../.."
seeds=${1:-200} passes=${2:-5000} jobs=${3:-4} preset=${4:-asan} first=${5:-1}
exe=build/$preset/tests/test_monkey_screen
if [ ! -x "$exe" ]; then
    echo "No $exe: build the $preset preset first (cmake --preset $preset && cmake --build --preset $preset)"
    exit 1
fi
logs=$(mktemp -d)
for ((k = 0; k < jobs; k++)); do
    (
        for ((s = first + k; s < first + seeds; s += jobs)); do
            ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 LHDEMO_MONKEY_SEEDS="$s:1" \
                LHDEMO_MONKEY_PASSES="$passes" "$exe" --gtest_filter='monkey.*' > "$logs/$s.log" 2>&1
            status=$?
            line=$(grep -E "^monkey:" "$logs/$s.log")
            if [ $status = 0 ]; then
                echo "seed $s: $line"
            else
                echo "seed $s FAILED:"
                grep -E "Failure|Sanitizer|runtime error|Expected|Which is|seed" "$logs/$s.log" | head -40
                touch "$logs/failed"
            fi
        done
    ) &
done
wait
total=$(cat "$logs"/*.log | grep -oE "^monkey: [0-9]+" | awk "{ s += \$2 } END { print s + 0 }")
done_seeds=$(cat "$logs"/*.log | grep -c "^monkey:")
failed=0
[ -e "$logs/failed" ] && failed=1
echo "monkey total: ${total:-0} passes over $done_seeds seeds, $([ $failed = 0 ] && echo "no fault" || echo FAILED)"
rm -rf "$logs"
exit $failed
