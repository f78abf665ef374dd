#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders each man page as a terminal shows it, at every width from 50 to
# 100 columns, and fails when a word is broken by a hyphen at a line's end,
# an output, command or pair of codes that the page quotes is split across
# two lines, or a line of running text opens a gap of three blanks or more.
# In a locale that is not UTF-8, as man also runs, a page must render with
# no warning and lose no letter: ő and ű may become o and u, not nothing.
# Usage: man_render.sh PAGE...
set -euo pipefail
quoted=("kuszob szam:" "kuszob szam:0" "kuszob szam:2" "kuszob szam:3" "Hibás fájl" "chcp 1250"
        "kuszob | iconv -f windows-1250" "1 500" "kuszob other.txt" "kuszob masik.txt"
        "FF FE" "FE FF" "CR LF" "UTF-16 LE" "UTF-16 BE" "ISO 8859-2" "ulimit -f")
failed=0
# The letters of a rendering; a bullet, which ASCII draws as an o, is one.
letters() { sed 's/•/o/g' | LC_ALL=C.UTF-8 grep -o '[[:alpha:]]' | wc -l; }
for page; do
    for width in 60 80 100; do
        where="$(basename "$page") at $width columns"
        utf8=$(LC_ALL=C.UTF-8 MANWIDTH=$width man -l "$page" 2>&1)
        for locale in C POSIX; do
            plain=$(LC_ALL=$locale MANWIDTH=$width man -l "$page" 2>&1)
            if grep -i 'warning' <<<"$plain"; then
                echo "$where in the locale $locale: groff warns" >&2
                failed=1
            fi
            if [ "$(letters <<<"$plain")" != "$(letters <<<"$utf8")" ]; then
                echo "$where in the locale $locale: $(letters <<<"$plain") letters, $(letters <<<"$utf8") in UTF-8" >&2
                failed=1
            fi
        done
    done
    for width in $(seq 50 100); do
        out=$(LC_ALL=C.UTF-8 MANWIDTH=$width man -l "$page" 2>&1)
        where="$(basename "$page") at $width columns"
        if grep -i 'warning' <<<"$out"; then
            echo "$where: groff warns" >&2
            failed=1
        fi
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
