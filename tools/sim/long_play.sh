#!/usr/bin/env bash
# Memory over long play: the number-box round trip (scene 6 to its close-up, scene 93, and back by
# a right click) again and again, each leg loading a scene photograph and playing the box's sound.
# Prints the driver's resident memory (rss_kb) and its peak so far (peak_kb), in kilobytes:
#   start       standing in scene 6, before the first trip
#   trips=50    after the first fifty trips
#   trips=N     after all of them
# Usage: tools/sim/long_play.sh GAME_DIR [TRIPS]   (GAME_DIR holds lhdemo-sim and the content;
# TRIPS defaults to 2000)
set -euo pipefail

game=$(cd "${1:?usage: long_play.sh GAME_DIR [TRIPS]}" && pwd)
trips=${2:-2000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Quarm, with the jigsaw found and solved, saved standing in scene 6.
printf '1\r\n1\r\n0\r\n0\r\nscene\r\n6\r\n\r\n\r\n\r\n5\r\n' > "$work/Quarm.txt"
{
    # The title, the icons, Quarm chosen, the flight to the corner.
    printf 'wait 300\nclick left\nwait 2400\nmove 290 170\nclick left\nwait 3000\n'
    printf 'expect screen scene\nexpect scene 6\nmemory\n'
    printf 'move 270 640\n'  # over the number box
    for ((i = 1; i <= trips; i++)); do
        printf 'click left\nexpect scene 93\nclick right\nexpect scene 6\n'
        if ((i == 50 || i == trips)); then printf 'memory\n'; fi
    done
} > "$work/trips.sim"

labels=(start)
((trips >= 50)) && labels+=(trips=50)
((trips != 50)) && labels+=("trips=$trips")
i=0
"$game/lhdemo-sim" --data "$game" --save "$work" "$work/trips.sim" | while read -r line; do
    echo "${labels[i]:-?} $line"
    i=$((i + 1))
done
