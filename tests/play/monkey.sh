#!/usr/bin/env bash
# The monkey, let loose for SECONDS of game time on each seed, once from a new save and once from a
# late save (tests/play/monkey/late_save: the campaign played to its closing comic). A stretch
# fails on a crash, a logged error, a screen the monkey cannot leave or a count below nothing
# (the monkey checks the last two as it goes). When the monkey quits the game, it is started
# again on the same data folder for the rest of the stretch; after each stretch one more start
# must load what the monkey left.
#
#   monkey.sh DRIVE FIRST_SEED SEEDS SECONDS
set -euo pipefail
drive="$1"
first="$2"
seeds="$3"
seconds="$4"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The clock of each start: the new save's first day, and a week after the late save was made.
declare -A start_now=([new]=2026-12-26T12:00:00 [late]=2027-01-20T12:00:00)

fail() {  # REASON
    echo "FAILED: seed $seed, $save save: $1"
    tail -n 20 "$work/out.log"
    exit 1
}

# Runs one start on the stretch's data folder; its output is in $work/out.log.
start() {  # SEED SCRIPT
    printf '%s\n' "$2" >"$work/run.drive"
    local rc=0
    "$drive" --seed "$1" --now "${start_now[$save]}" --data-dir "$work/data" "$work/run.drive" \
        >"$work/out.log" 2>&1 || rc=$?
    if [ "$rc" -gt 128 ]; then fail "crashed with signal $((rc - 128))"; fi
    if [ "$rc" -ne 0 ]; then fail "$(tail -n 1 "$work/out.log")"; fi
}

total=0
total_races=0
for seed in $(seq "$first" $((first + seeds - 1))); do
    for save in new late; do
        rm -rf "$work/data"
        mkdir "$work/data"
        if [ "$save" = late ]; then cp "$here/monkey/late_save/settings.db" "$work/data/"; fi
        left="$seconds"
        starts=0
        races=0
        screens=0
        while awk -v l="$left" 'BEGIN { exit !(l > 0) }'; do
            start $((seed * 1000 + starts)) "monkey $left"
            starts=$((starts + 1))
            line="$(grep '^monkey: ' "$work/out.log" | tail -n 1)" || fail "the monkey said nothing"
            # "monkey: 600.0 s on 14 screens, 23 races[; the game quit]"
            read -r played on_screens stretch_races < <(awk '{ print $2, $5, $7 }' <<<"$line")
            left="$(awk -v l="$left" -v p="$played" 'BEGIN { print l - p }')"
            races=$((races + stretch_races))
            if [ "$on_screens" -gt "$screens" ]; then screens="$on_screens"; fi
            case "$line" in
            *"the game quit") ;;
            *) break ;;
            esac
            if awk -v p="$played" 'BEGIN { exit !(p < 1) }'; then fail "the game quit at its start"; fi
        done
        # What the monkey left must load.
        start $((seed * 1000 + starts)) "wait 2"
        echo "seed $seed, $save save: $seconds s, $starts starts, up to $screens screens, $races races"
        total=$((total + ${seconds%.*}))
        total_races=$((total_races + races))
    done
done
echo "ok: $seeds seeds, $(awk -v t="$total" 'BEGIN { printf "%.2f", t / 3600 }') hours of game time, $total_races races"
