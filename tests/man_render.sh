#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders each man page as a terminal shows it, at every width from 50 to
# 100 columns, and fails when a word is broken by a hyphen at a line's end,
# an output, command or pair of codes that the page quotes is split across
# two lines, or a line of running text opens a gap of three blanks or more.
# Usage: man_render.sh PAGE...
set -euo pipefail
quoted=("kuszob szam:" "kuszob szam:0" "kuszob szam:2" "kuszob szam:3" "Hibás fájl" "chcp 1250"
        "kuszob | iconv -f windows-1250" "1 500" "kuszob other.txt" "kuszob masik.txt"
        "FF FE" "FE FF" "CR LF" "UTF-16 LE" "UTF-16 BE" "ISO 8859-2" "ulimit -f")
failed=0
for page; do
    for width in $(seq 50 100); do
        out=$(LC_ALL=C.UTF-8 MANWIDTH=$width man -l "$page" 2>&1)
        where="$(basename "$page") at $width columns"
        if grep -nE '[[:alpha:]](-|‐)$' <<<"$out"; then
            echo "$where: a word is broken by a hyphen" >&2
            failed=1
        fi
        if grep -q 'Ã' <<<"$out"; then
            echo "$where: UTF-8 read as another encoding" >&2
            failed=1
        fi
        # Running text: not the header and footer lines, nor the gap after a
        # tag of a tagged paragraph, whose text starts at column 15.
        if sed '1,2d;$d' <<<"$out" |
            awk '{ if (match($0, /^       [^ ]+ +/) && RLENGTH == 14) $0 = substr($0, 15); sub(/^ +/, ""); print }' |
            grep -n '   '; then
            echo "$where: running text holds a gap of three blanks" >&2
            failed=1
        fi
        # Split across lines, a string is found in the text joined into one
        # line more often than line by line.
        joined=$(tr -s ' \n' '  ' <<<"$out")
        for s in "${quoted[@]}"; do
            lines=$(grep -oF -- "$s" <<<"$out" | wc -l || true)
            all=$(grep -oF -- "$s" <<<"$joined" | wc -l || true)
            if [ "$lines" != "$all" ]; then
                echo "$where: \"$s\" is split across lines" >&2
                failed=1
            fi
        done
    done
done
exit "$failed"
