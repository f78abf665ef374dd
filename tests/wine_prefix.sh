#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the one wine prefix that the Windows tests share, with a wine server
# that stays up between them, or stops that server and removes the prefix.
# Usage: wine_prefix.sh setup|cleanup PREFIX
set -eu
export WINEPREFIX=$2 WINEDEBUG=-all
case $1 in
setup)
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    # What stays running must not hold ctest's output open, or ctest waits.
    wineserver -p </dev/null >"$WINEPREFIX.log" 2>&1
    wine wineboot --init </dev/null >>"$WINEPREFIX.log" 2>&1 || { cat "$WINEPREFIX.log"; exit 1; } ;;
cleanup)
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX" "$WINEPREFIX.log" ;;
*)
    echo "usage: wine_prefix.sh setup|cleanup PREFIX" >&2
    exit 2 ;;
esac
