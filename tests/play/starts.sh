# Sourced by the play tests that start the game more than once: the driver and the seed from the
# command line, a scratch folder that goes at the end, and `play FOLDER SCRIPT [OPTION...]`, which
# starts the game on that data folder and ends the test with the game's output when the script fails.
set -euo pipefail
drive="$1"
seed="${2:-1}"
here="$(cd "$(dirname "${BASH_SOURCE[1]}")" && pwd)"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

play() {  # FOLDER SCRIPT [OPTION...]
    local folder="$1" script="$2"
    shift 2
    if ! "$drive" --seed "$seed" --data-dir "$folder" "$@" "$script" >"$data/out.log" 2>&1; then
        echo "FAILED: $script"
        cat "$data/out.log"
        exit 1
    fi
}
