#!/usr/bin/env bash
# The game in a real X window: it opens windowed at its size with its title, takes keys, clicks and
# F11 (full screen and closing by the title bar need a window manager, so they are checked
# in-process), and Ctrl+C in its terminal quits with status 0 and no error. Run under xvfb-run;
# needs xdotool.
set -euo pipefail
game="$1"
command -v xdotool >/dev/null || { echo "xdotool is missing"; exit 77; }
data="$(mktemp -d)"
log="$data/game.log"
trap 'rm -rf "$data"' EXIT

SDL_AUDIODRIVER=dummy "$game" --windowed --data-dir "$data" >"$log" 2>&1 &
pid=$!
fail() {
    echo "FAILED: $*"
    cat "$log"
    kill -9 "$pid" 2>/dev/null || true
    exit 1
}
size() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p'; }
wait_size() {
    for _ in $(seq 50); do
        [[ "$(size "$1")" == "$2" ]] && return 0
        sleep 0.1
    done
    fail "the window is $(size "$1"), not $2"
}

window="$(timeout 30 xdotool search --sync --name '^Zorbix 2$' | head -1)" || fail "no window"
wait_size "$window" 1280x720
# Keys go to the focused window, as a player's would.
xdotool windowfocus --sync "$window"
# A second game on the same data folder says so in one line and leaves.
second=0
SDL_AUDIODRIVER=dummy "$game" --windowed --data-dir "$data" >"$data/second.log" 2>&1 || second=$?
[[ $second -ne 0 ]] || fail "a second game on the same folder started"
[[ $(grep -c . "$data/second.log") -eq 1 ]] || fail "the second game said: $(cat "$data/second.log")"

xdotool key F11 Escape space Left
xdotool mousemove --window "$window" 640 360 click 1
xdotool key F11
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the game stopped on its own"

kill -INT "$pid"
# A loaded machine can take a while to save and close.
for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the game did not quit on SIGINT"
status=0
wait "$pid" || status=$?
[[ $status -eq 0 ]] || fail "the game quit with status $status"
grep -q "^error:" "$log" && fail "the game logged an error"
echo "ok"
