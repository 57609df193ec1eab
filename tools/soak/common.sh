# Shared by the soak scripts: runs one test of a built preset as N processes side by side, each
# with its own share, and prints the lines the test reports plus a total of the numbers asked.
#   soak_test PRESET BINARY FILTER JOBS ENV_FOR_SHARE  (ENV_FOR_SHARE is a function of k, n)
soak_test() {
    local preset=$1 binary=$2 filter=$3 jobs=$4 share_env=$5
    local exe="build/$preset/tests/$binary"
    if [ ! -x "$exe" ]; then
        echo "No $exe: build the $preset preset first (cmake --preset $preset && cmake --build --preset $preset)"
        return 1
    fi
    local logs
    logs=$(mktemp -d)
    local k
    for ((k = 0; k < jobs; k++)); do
        (
            cd "$(dirname "$exe")" &&
            env ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 $($share_env "$k" "$jobs") \
                "./$(basename "$exe")" --gtest_filter="$filter" > "$logs/$k.log" 2>&1
            echo $? > "$logs/$k.status"
        ) &
    done
    wait
    local failed=0
    for ((k = 0; k < jobs; k++)); do
        grep -E "^(monkey|save kills|content sweep):" "$logs/$k.log"
        if [ "$(cat "$logs/$k.status")" != 0 ]; then
            failed=1
            echo "share $k FAILED:"
            grep -E "Failure|Sanitizer|runtime error|, road [12]|LH Demo:|Which is" "$logs/$k.log" | head -60
        fi
    done
    rm -rf "$logs"
    return $failed
}
