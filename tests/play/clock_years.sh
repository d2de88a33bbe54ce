#!/usr/bin/env bash
# Starts on one data folder with the wall clock moved by ten years back, then twenty on: each start
# loads everything the first one saved, and the fuel meter, whose stored refill time has no year,
# stays between empty and full and still fuels a race. Then the clock moves while the game runs:
# ten years back, after which the meter gains its next unit one period later, and ten years on,
# which fills it.
source "$(dirname "$0")/starts.sh"

mkdir "$data/game"
cat >"$data/first.drive" <<'DRIVE'
skip-intro
get gameEnergy.energy
set shop.currency 1234
set levels._pack.1._level.2.stars 2
race 1 1 easy
wait 3
open Levels
wait 1
DRIVE
cat >"$data/later.drive" <<'DRIVE'
skip-intro
expect shop.currency 1234
expect levels._pack.1._level.2.stars 2
get gameEnergy.energy
race 1 2 easy
wait 3
open Levels
wait 1
DRIVE

fuel() { grep -E '^-?[0-9]+$' "$data/out.log" | head -n 1; }

play "$data/game" "$data/first.drive" --now 2026-12-26T12:00:00
full="$(fuel)"
for now in 2016-12-26T12:00:00 2036-12-26T12:00:00; do
    play "$data/game" "$data/later.drive" --now "$now"
    left="$(fuel)"
    if [ "$left" -lt 0 ] || [ "$left" -gt "$full" ]; then
        echo "FAILED: at $now the fuel meter read $left of $full"
        exit 1
    fi
done
cat >"$data/running.drive" <<'DRIVE'
skip-intro
race 1 2 easy
wait 3
open Levels
wait 1
get gameEnergy.energy
clock -315576000
wait 200
get gameEnergy.energy
clock 315576000
wait 2
get gameEnergy.energy
DRIVE
play "$data/game" "$data/running.drive" --now 2026-12-26T12:00:00
read -r after_race after_back after_on <<<"$(grep -E '^-?[0-9]+$' "$data/out.log" | tr '\n' ' ')"
if [ "$after_back" -ne $((after_race + 1)) ] || [ "$after_on" -ne "$full" ]; then
    echo "FAILED: with the clock moved while running the meter read $after_race, $after_back, $after_on"
    exit 1
fi
echo "ok"
