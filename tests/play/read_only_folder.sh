#!/usr/bin/env bash
# A data folder, then a settings file, that this user cannot write: the game says why it does not
# start, and every file stays as it was. Root writes through read-only files, so as root this
# test is skipped.
source "$(dirname "$0")/starts.sh"

if [ "$(id -u)" -eq 0 ]; then
    echo "skipped: root can write through read-only files; run this as a normal user"
    exit 77
fi
mkdir "$data/game"
printf 'skip-intro\nset shop.currency 777\nopen Levels\nwait 1\n' >"$data/first.drive"
printf 'skip-intro\nexpect shop.currency 777\n' >"$data/second.drive"
play "$data/game" "$data/first.drive"
(cd "$data/game" && sha1sum ./*) >"$data/files.sha"

refused() {  # WHAT WORDS
    if "$drive" --seed "$seed" --data-dir "$data/game" "$data/second.drive" >"$data/out.log" 2>&1; then
        echo "FAILED: the game started with a read-only $1"
        exit 1
    fi
    if ! grep -q "$2" "$data/out.log"; then
        echo "FAILED: a read-only $1 was not named"
        cat "$data/out.log"
        exit 1
    fi
    if ! (cd "$data/game" && sha1sum --quiet -c "$data/files.sha"); then
        echo "FAILED: a file changed in a read-only $1"
        exit 1
    fi
}

chmod a-w "$data/game"
refused folder "Cannot write in the data folder"
chmod u+w "$data/game"
chmod a-w "$data/game/settings.db"
refused "settings file" "is read-only"
chmod u+w "$data/game/settings.db"
# Writable again, it loads as it was.
play "$data/game" "$data/second.drive"
echo "ok"
