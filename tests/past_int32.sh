#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A count that 32 signed bits cannot hold: kuszob reads 2^31 + 1 rising
# values through a FIFO and must print exactly 2^31.
# Usage: past_int32.sh KUSZOB RISING
set -euo pipefail
kuszob=$1
rising=$2
dir=$(mktemp -d)
trap 'kill "$writer" 2>/dev/null || true; rm -rf "$dir"' EXIT
mkdir "$dir/run"
mkfifo "$dir/run/adat.txt"
"$rising" >"$dir/run/adat.txt" &
writer=$!
status=0
(cd "$dir/run" && exec "$kuszob" </dev/null >"$dir/out" 2>"$dir/err") || status=$?
wait "$writer"
printf 'kuszob szam:2147483648\n' | cmp - "$dir/out"
[ "$status" = 0 ] || { echo "exit status $status" >&2; exit 1; }
[ ! -s "$dir/err" ] || { echo "standard error:" >&2; cat "$dir/err" >&2; exit 1; }
