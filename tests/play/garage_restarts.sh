#!/usr/bin/env bash
# The garage across starts on one data folder: a craft started in one run is taken in the next,
# once its time has passed, and the fuel left by one run is what the next finds; and a whole
# garage visit by taps whose purchases and craft carry over into a race in the next run.
source "$(dirname "$0")/starts.sh"

mkdir "$data/game"
play "$data/game" "$here/garage/craft_start.drive"
play "$data/game" "$here/garage/craft_take.drive"
rm -rf "$data/game" && mkdir "$data/game"
play "$data/game" "$here/garage/arsenal_start.drive"
play "$data/game" "$here/garage/arsenal_race.drive"
echo "ok"
