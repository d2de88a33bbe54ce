#!/usr/bin/env bash
# The daily bonus's streak and the slot machine's free-spin timer across starts on one data
# folder, the wall clock set for each start.
set -euo pipefail
drive="$1"
seed="${2:-1}"
here="$(cd "$(dirname "$0")" && pwd)"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

run() {  # NOW SCRIPT
    if ! "$drive" --seed "$seed" --now "$1" --data-dir "$data/game" "$2" >"$data/out.log" 2>&1; then
        echo "FAILED: $2"
        cat "$data/out.log"
        exit 1
    fi
}

mkdir "$data/game"
run 2026-12-26T12:00:00 "$here/rewards/day_one.drive"
run 2026-12-26T12:03:00 "$here/rewards/same_day.drive"
run 2026-12-27T13:00:00 "$here/rewards/next_day.drive"
run 2026-12-29T14:00:00 "$here/rewards/missed_days.drive"
echo "ok"
