#!/usr/bin/env bash
# The garage across starts on one data folder: a craft started in one run is taken in the next,
# once its time has passed, and the fuel left by one run is what the next finds; and a whole
# garage visit by taps whose purchases and craft carry over into a race in the next run.
set -euo pipefail
drive="$1"
seed="${2:-1}"
here="$(cd "$(dirname "$0")" && pwd)"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

run() {  # SCRIPT
    if ! "$drive" --seed "$seed" --data-dir "$data/game" "$1" >"$data/out.log" 2>&1; then
        echo "FAILED: $1"
        cat "$data/out.log"
        exit 1
    fi
}

mkdir "$data/game"
run "$here/garage/craft_start.drive"
run "$here/garage/craft_take.drive"
rm -rf "$data/game" && mkdir "$data/game"
run "$here/garage/arsenal_start.drive"
run "$here/garage/arsenal_race.drive"
echo "ok"
