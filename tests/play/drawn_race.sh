#!/usr/bin/env bash
# One race played twice on one seed: once with no frame drawn, once drawn every frame with pictures
# taken along the way. Drawing only shows the race, so both must stand the same at every check:
# the car's place, tilt, health and bombs and the kills. The fragment bomb leaves ground hits that
# put themselves away once out of view, and stingers and bombers race here.
source "$(dirname "$0")/starts.sh"

race() {  # draws on|off
    echo "skip-intro"
    echo "set shop.carData.CurrentBombName bomb3"
    echo "race 1 7 nightmare"
    echo "autopilot on"
    [ "$1" = on ] && echo "draw on"
    for stretch in 1 2 3 4 5 6; do
        echo "wait 4"
        [ "$1" = on ] && echo "shot $data/race_$stretch.png"
        echo "wait 4"
        echo "race-state"
    done
}
race off >"$data/headless.drive"
race on >"$data/drawn.drive"

mkdir "$data/headless" "$data/drawn"
play "$data/headless" "$data/headless.drive"
grep '^race frame' "$data/out.log" >"$data/headless.txt"
play "$data/drawn" "$data/drawn.drive"
grep '^race frame' "$data/out.log" >"$data/drawn.txt"

if [ "$(wc -l <"$data/headless.txt")" -ne 6 ]; then
    echo "FAILED: the race did not report six times"
    cat "$data/headless.txt"
    exit 1
fi
if ! diff "$data/headless.txt" "$data/drawn.txt"; then
    echo "FAILED: the drawn race played otherwise than the race played unseen"
    exit 1
fi
cat "$data/headless.txt"
echo "ok: the race played the same drawn and unseen"
