#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A line of 1 GiB: 5, then 2^30 zeros and 12 on one line, then 13, through
# a FIFO. The zeros are no digits of the magnitude, so the long line is 12
# and 13 rises above it: the count is 2. Misread as 0, or as too large to
# hold, it would be 1.
# Usage: gib_line.sh KUSZOB
set -euo pipefail
kuszob=$1
dir=$(mktemp -d)
trap 'kill "$writer" 2>/dev/null || true; rm -rf "$dir"' EXIT
mkdir "$dir/run"
mkfifo "$dir/run/adat.txt"
{ printf '5\n'; head -c 1073741824 /dev/zero | tr '\0' '0'; printf '12\n13\n'; } >"$dir/run/adat.txt" &
writer=$!
status=0
(cd "$dir/run" && exec "$kuszob" </dev/null >"$dir/out" 2>"$dir/err") || status=$?
wait "$writer"
printf 'kuszob szam:2\n' | cmp - "$dir/out"
[ "$status" = 0 ] || { echo "exit status $status" >&2; exit 1; }
[ ! -s "$dir/err" ] || { echo "standard error:" >&2; cat "$dir/err" >&2; exit 1; }
