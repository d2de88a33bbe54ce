#!/usr/bin/env bash
# Started where there is no display, the game says so in one line and leaves, touching no save,
# rather than running on unseen.
set -euo pipefail
game="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
    timeout 60 "$game" --windowed --data-dir "$data/save" >"$data/out.log" 2>&1 || status=$?
fail() {
    echo "FAILED: $*"
    cat "$data/out.log"
    exit 1
}
[[ $status -ne 124 ]] || fail "the game ran on with no display"
[[ $status -eq 1 ]] || fail "the game quit with status $status"
grep -q "^zorbix: cannot open the display" "$data/out.log" || fail "the game did not say why"
[[ ! -e "$data/save" ]] || fail "the game made a save folder"
echo "ok"
