#!/usr/bin/env bash
# Starts that follow other starts on one data folder: a second start asks nothing, and a start
# after a kill has everything up to the last whole save.
source "$(dirname "$0")/starts.sh"

mkdir "$data/twice" "$data/consent" "$data/splash"
play "$data/twice" "$here/first_start.drive"
play "$data/twice" "$here/restarts/second_start.drive"
play "$data/consent" "$here/restarts/kill_at_consent.drive"
play "$data/consent" "$here/restarts/after_kill_at_consent.drive"
play "$data/splash" "$here/restarts/kill_in_splash.drive"
play "$data/splash" "$here/restarts/after_kill_in_splash.drive"
echo "ok"
