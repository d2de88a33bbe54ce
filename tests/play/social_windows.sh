#!/usr/bin/env bash
# The follow-us window across two starts on one data folder, with the studio's pages set.
source "$(dirname "$0")/starts.sh"

mkdir "$data/game"
cat >"$data/game/services.yaml" <<'PAGES'
pages:
  youtube: "https://example.com/videos"
  facebook: "https://example.com/page"
  instagram: "https://example.com/photos"
PAGES
play "$data/game" "$here/social/first_visits.drive"
play "$data/game" "$here/social/last_visit.drive"
echo "ok"
