#!/usr/bin/env bash
# The follow-us window across two starts on one data folder, with the studio's pages set.
set -euo pipefail
drive="$1"
seed="${2:-1}"
here="$(cd "$(dirname "$0")" && pwd)"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

run() {  # SCRIPT
    if ! "$drive" --seed "$seed" --data-dir "$data/game" "$1" >"$data/out.log" 2>&1; then
        echo "FAILED: $1"
        cat "$data/out.log"
        exit 1
    fi
}

mkdir "$data/game"
cat >"$data/game/services.yaml" <<'PAGES'
pages:
  youtube: "https://example.com/videos"
  facebook: "https://example.com/page"
  instagram: "https://example.com/photos"
PAGES
run "$here/social/first_visits.drive"
run "$here/social/last_visit.drive"
echo "ok"
