#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs kuszob on what a writer writes into a FIFO that is its adat.txt, and
# checks that it prints the count, exits 0 and writes no error.
# Usage: fifo_count.sh COUNT KUSZOB WRITER [ARG...]
set -euo pipefail
count=$1
kuszob=$2
shift 2
writer=
dir=$(mktemp -d)
trap '[ -z "$writer" ] || kill "$writer" 2>/dev/null || true; rm -rf "$dir"' EXIT
mkdir "$dir/run"
mkfifo "$dir/run/adat.txt"
"$@" >"$dir/run/adat.txt" &
writer=$!
status=0
(cd "$dir/run" && exec "$kuszob" </dev/null >"$dir/out" 2>"$dir/err") || status=$?
# A program that failed may never have opened the FIFO, whose writer would
# then wait for it for ever: the trap ends it.
[ "$status" = 0 ] || { echo "exit status $status" >&2; cat "$dir/err" >&2; exit 1; }
wait "$writer"
printf 'kuszob szam:%s\n' "$count" | cmp - "$dir/out"
[ ! -s "$dir/err" ] || { echo "standard error:" >&2; cat "$dir/err" >&2; exit 1; }
