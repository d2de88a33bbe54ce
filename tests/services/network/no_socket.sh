#!/bin/sh
# A run of the game with every service started opens no network socket while no address is set,
# and the same run with an address set does (so the guard sees sockets at all).
# Usage: no_socket.sh DRIVER GUARD_LIBRARY SCRIPT
set -eu
driver=$1 guard=$2 script=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() { # run DATA_DIR LOG
    mkdir -p "$1"
    ZX_SOCKET_LOG=$2 LD_PRELOAD=$guard ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \
        "$driver" --data-dir "$1" "$script" >"$work/out" 2>&1 || { cat "$work/out"; exit 1; }
}

run "$work/quiet" "$work/quiet.log"
if [ -s "$work/quiet.log" ]; then
    echo "FAILED: with default settings the game opened network sockets:"
    cat "$work/quiet.log"
    exit 1
fi

mkdir -p "$work/loud"
printf 'scores:\n  address: "http://127.0.0.1:9/"\n' >"$work/loud/services.yaml"
run "$work/loud" "$work/loud.log"
if [ ! -s "$work/loud.log" ]; then
    echo "FAILED: the guard saw no socket even with an address set"
    exit 1
fi
echo "ok: no network socket with default settings"
