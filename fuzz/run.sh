#!/usr/bin/env bash
# Runs the fuzz targets of the fuzz preset (build/fuzz/fuzz/fuzz_*) and reports, per target, the
# executions, the coverage reached and any finding. Each starts from its seeds in the tree
# (fuzz/corpus/<target>/) and what earlier runs kept (build/fuzz/corpus/<target>/); a finding is
# written to build/fuzz/findings/<target>/ and the log to build/fuzz/logs/<target>.log.
#   fuzz/run.sh [-t SECONDS] [-r RUNS] [-j JOBS] [-b BUILD] [TARGET...]
#     -t  time per target (default 60); -r  stop a target earlier after this many executions;
#     -j  targets run at once (default 2); -b  the build folder (default build/fuzz).
# Exit status 1 when any target found something (or did not run), else 0.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=60 runs=-1 jobs=2 build=build/fuzz
while getopts "t:r:j:b:" opt; do
    case $opt in
        t) seconds=$OPTARG ;;
        r) runs=$OPTARG ;;
        j) jobs=$OPTARG ;;
        b) build=$OPTARG ;;
        *) sed -n '2,10p' "$0"; exit 2 ;;
    esac
done
shift $((OPTIND - 1))

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for exe in "$build"/fuzz/fuzz_*; do targets+=("${exe##*/fuzz_}"); done
fi
if [ ! -x "$build/fuzz/fuzz_${targets[0]}" ]; then
    echo "No fuzz targets in $build/fuzz: build them first (cmake --preset fuzz && cmake --build --preset fuzz)"
    exit 1
fi

run_target() {
    local t=$1
    mkdir -p "$build/corpus/$t" "$build/findings/$t" "$build/logs"
    rm -f "$build/findings/$t"/*
    # The picture target meets allocations as large as a picture's header declares; those fail
    # softly (the picture does not load) instead of counting as a finding of the reader.
    ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1:max_allocation_size_mb=1024" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -runs="$runs" -timeout=60 -rss_limit_mb=4096 \
        -malloc_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$build/findings/$t/" \
        "$build/corpus/$t" "fuzz/corpus/$t" > "$build/logs/$t.log" 2>&1
    echo $? > "$build/logs/$t.status"
}

running=0
for t in "${targets[@]}"; do
    run_target "$t" &
    running=$((running + 1))
    if [ $running -ge "$jobs" ]; then
        wait -n
        running=$((running - 1))
    fi
done
wait

failed=0
printf '%-12s %12s %8s %8s %8s  %s\n' target executions cov ft corpus result
for t in "${targets[@]}"; do
    log="$build/logs/$t.log"
    execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
    last=$(grep -E '^#[0-9]+' "$log" | tail -1)
    cov=$(grep -o 'cov: [0-9]*' <<< "$last" | grep -o '[0-9]*$')
    ft=$(grep -o 'ft: [0-9]*' <<< "$last" | grep -o '[0-9]*$')
    corp=$(grep -o 'corp: [0-9]*' <<< "$last" | grep -o '[0-9]*$')
    status=$(cat "$build/logs/$t.status" 2>/dev/null || echo 1)
    found=$(ls "$build/findings/$t" 2>/dev/null | wc -l)
    result=ok
    if [ "$status" != 0 ] || [ "$found" != 0 ]; then
        result="FINDING (exit $status, $found file(s) in $build/findings/$t; see $log)"
        failed=1
    fi
    printf '%-12s %12s %8s %8s %8s  %s\n' "$t" "${execs:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}" "$result"
done
exit $failed
