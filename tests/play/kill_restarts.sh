#!/usr/bin/env bash
# Starts on one data folder, each killed (SIGKILL) at a random moment while it buys in the garage,
# races and saves: every next start must load with nothing damaged and hold at least what was last
# saved whole. A run counts its whole saves in `shop.tickets`, which no play touches, and prints the
# value after each save has finished; the next start must find a value between that and the last
# one it set. A run's counts start at its round's hundred, set with the garage's reset, so any
# count above that was saved after the car was bought.
#
# Each run has far more races queued than fit before its latest kill time, so on a fast machine
# too every start is killed in the middle of its work. It starts again until COUNT kills have
# landed (a run that ends before its kill time counts as a start, not a kill) and prints how many
# starts that took.
#
#   kill_restarts.sh DRIVE [SEED] [COUNT]
set -euo pipefail
drive="$1"
seed="${2:-1}"
count="${3:-4}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
mkdir "$data/game"
RANDOM="$seed"
races=60 # queued in each run; a count stays below its round's next hundred

fail() {  # REASON
    echo "FAILED: start $round: $1"
    cat "$data/out.log"
    exit 1
}

# One run's script: it reports what it loaded, buys the second car by taps, then races and makes a
# whole save (a scene load) with a higher count, again and again: more times than a run lives.
script() {  # BASE
    local base="$1"
    cat <<EOF
skip-intro
get shop.tickets
get shop.carData.Cars.list.1.IsBought
set shop.tutorialLab false
set shop.tutorialLabUpg false
set shop.tutorialLabBomb false
set shop.tutorialLabGuns false
set shop.tutorialLabGadget false
set levels._pack.1._level.1.stars 3
set levels._pack.1._level.2.stars 3
set levels._pack.1._level.3.stars 3
set levels._pack.1._level.4.stars 3
set levels._pack.1._level.5.stars 3
set levels._pack.1._level.6.stars 3
set levels._pack.1._level.7.stars 3
set shop.currency 20000
set gameEnergy.isInfinite true
set shop.carData.Cars.list.1.IsBought false
set shop.carData.CurrentCarName Bettlee
set shop.activeCar 0
set shop.tickets $base
until visible Cell_1_1
tap TopPanel/Menu/Garage
until scene LAB 10
until visible LabRoot/Canvas/TabBar/Gadgets 10
wait 5
drag LabRoot/Canvas/DragSurface -400 0
wait 2
tap LabRoot/Canvas/Platforms/Platform_1/Buy/Func/BuyCar
wait 2
expect shop.carData.Cars.list.1.IsBought true
EOF
    for n in $(seq 1 "$races"); do
        echo "set shop.tickets $((base + n))"
        echo "open Levels"
        echo "get shop.tickets"
        echo "race 1 $((n % 3 + 1)) easy"
        echo "wait 0.$((RANDOM % 9 + 1))"
    done
}

confirmed=0  # the count last printed after a whole save
highest=0    # the count last set
killed=0
round=0
while [ "$killed" -lt "$count" ]; do
    round=$((round + 1))
    if [ "$round" -gt $((count * 3 + 10)) ]; then fail "only $killed of $count kills landed"; fi
    base=$((round * 100))
    script "$base" >"$data/run.drive"
    # A day on for each start.
    now="$(date -u -d "@$((1798286400 + round * 86400))" +%Y-%m-%dT%H:%M:%S)"
    # stdbuf preloads its library, which a sanitizer build must be told to accept.
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
        stdbuf -oL "$drive" --seed "$seed" --now "$now" --data-dir "$data/game" "$data/run.drive" >"$data/out.log" 2>&1 &
    pid=$!
    # Anywhere from the start to well past the purchase, in steps of a hundredth of a second.
    sleep "$((RANDOM % 7)).$((RANDOM % 100))"
    if kill -KILL "$pid" 2>/dev/null; then
        killed=$((killed + 1))
        wait "$pid" 2>/dev/null || true
    elif ! wait "$pid"; then
        fail "the run ended before it was killed"
    fi

    # The values this run read at its start are its first two printed lines.
    mapfile -t values < <(grep -E '^([0-9]+|true|false)$' "$data/out.log")
    if [ "${#values[@]}" -ge 2 ]; then
        loaded="${values[0]}"
        if [ "$loaded" -lt "$confirmed" ] || [ "$loaded" -gt "$highest" ]; then
            fail "loaded count $loaded, expected from $confirmed to $highest"
        fi
        if [ $((loaded % 100)) -ne 0 ] && [ "${values[1]}" != true ]; then
            fail "count $loaded was saved after the car was bought, but the car was lost"
        fi
        if grep -qE 'cannot be read|moved to|no readable copy' "$data/out.log"; then
            fail "the save was damaged"
        fi
        # Counts this run saved whole and printed afterwards.
        for v in "${values[@]:2}"; do
            case "$v" in
            true | false) ;;
            *) confirmed="$v" ;;
            esac
        done
    fi
    # A run killed before it printed anything may still have saved its counts.
    highest=$((base + races))
done

# A last start must load cleanly and hold the last whole save.
printf 'skip-intro\nget shop.tickets\n' >"$data/run.drive"
starts="$round"
round=last
"$drive" --seed "$seed" --now "$now" --data-dir "$data/game" "$data/run.drive" >"$data/out.log" 2>&1 || fail "did not start"
loaded="$(grep -E '^[0-9]+$' "$data/out.log" | head -1)"
if [ "$loaded" -lt "$confirmed" ] || [ "$loaded" -gt "$highest" ]; then
    fail "loaded count $loaded, expected from $confirmed to $highest"
fi
echo "ok: $killed kills landed in $starts starts, last whole save $confirmed, loaded $loaded"
