#!/usr/bin/env bash
# Each of the eight groups of timed missions, one band of the map's progress each: the map's window
# draws its mission from the group of the furthest level played, the player takes it, plays it and
# is paid the group's reward. The rows share the four kinds out among the bands, and each mission
# stands one short of its target, so that the race's own count finishes it.
source "$(dirname "$0")/starts.sh"

# group, furthest level played, entry of the group, kind, target, reward
rows=(
    "0 4 0 KillEnemy 8 60"
    "1 7 1 DestroyObj 15 70"
    "2 13 2 ReachMeters 2800 100"
    "3 16 3 CollectRuby 180 110"
    "4 22 2 ReachMeters 4000 140"
    "5 25 1 DestroyObj 30 150"
    "6 31 2 ReachMeters 5500 190"
    "7 34 3 CollectRuby 330 210"
)

# What the race needs for one more of each kind.
race_for() {
    case "$1" in
        KillEnemy) printf 'wait 4\nenemy enemy_04_smarty 14\nautopilot on\nwait 20\n' ;;
        ReachMeters) printf 'autopilot on\nwait 8\n' ;;
        *) printf 'autopilot on\nwait 40\n' ;;
    esac
}

{
    # The game is rated already, so that no rate-us window comes over the map between the rows.
    printf 'skip-intro\nset levels._pack.1._level.5.isOpen true\nset shop.MissionFirstOpen true\n'
    printf 'set settings.ratedGame 1\n'
    for row in "${rows[@]}"; do
        read -r group level entry kind target reward <<<"$row"
        cat <<EOF
# Group $group: the window draws from it, and this row plays its $kind.
clock 1900
set levels.monstro_max_level_played $level
set shop.MissionTupe none
set shop.currency 0
open Levels
until visible TopPanel/Menu/Missions 20
wait 6
tap TopPanel/Menu/Missions
until visible MissionsCanvas/Missions/Window/Panel/Buttons/Play 5
expect shop.MissionConfigIndex $group
set shop.MissionCurrentIndex $entry
set shop.MissionTupe $kind
set shop.MissionCurrentProgress $((target - 1))
wait 1
tap MissionsCanvas/Missions/Window/Panel/Buttons/Play
until state Race 30
expect shop.MissionPlayedNow true
$(race_for "$kind")
cheat Win
until visible ResultRoot/Missions/Window/Panel/Buttons/Take 30
wait 1
tap ResultRoot/Missions/Window/Panel/Buttons/Take
wait 2
expect shop.currency $reward
until visible ResultRoot/Missions/Window/Panel/Buttons/LevelsAfter 5
tap ResultRoot/Missions/Window/Panel/Buttons/LevelsAfter
until scene Levels 20
expect shop.MissionPlayedNow false
autopilot off
EOF
    done
} >"$data/groups.drive"

mkdir "$data/game"
play "$data/game" "$data/groups.drive"
echo "ok"
