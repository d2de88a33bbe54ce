#!/usr/bin/env bash
# Starts that follow other starts on one data folder: a second start asks nothing, and a start
# after a kill has everything up to the last whole save.
set -euo pipefail
drive="$1"
seed="${2:-1}"
here="$(cd "$(dirname "$0")" && pwd)"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

run() {  # FOLDER SCRIPT
    if ! "$drive" --seed "$seed" --data-dir "$1" "$2" >"$data/out.log" 2>&1; then
        echo "FAILED: $2"
        cat "$data/out.log"
        exit 1
    fi
}

mkdir "$data/twice" "$data/consent" "$data/splash"
run "$data/twice" "$here/first_start.drive"
run "$data/twice" "$here/restarts/second_start.drive"
run "$data/consent" "$here/restarts/kill_at_consent.drive"
run "$data/consent" "$here/restarts/after_kill_at_consent.drive"
run "$data/splash" "$here/restarts/kill_in_splash.drive"
run "$data/splash" "$here/restarts/after_kill_in_splash.drive"
echo "ok"
