#!/usr/bin/env bash
# The daily bonus's streak and the slot machine's free-spin timer across starts on one data
# folder, the wall clock set for each start.
source "$(dirname "$0")/starts.sh"

mkdir "$data/game"
play "$data/game" "$here/rewards/day_one.drive" --now 2026-12-26T12:00:00
play "$data/game" "$here/rewards/same_day.drive" --now 2026-12-26T12:03:00
play "$data/game" "$here/rewards/next_day.drive" --now 2026-12-27T13:00:00
play "$data/game" "$here/rewards/missed_days.drive" --now 2026-12-29T14:00:00
echo "ok"
