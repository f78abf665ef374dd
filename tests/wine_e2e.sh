#!/usr/bin/env bash
# Runs the Windows build under wine on one case and checks its standard
# output byte for byte and its exit status. Line ends there are CR LF.
# Wine writes its own start-up messages to standard error, so that is not
# checked here. Usage: wine_e2e.sh kuszob.exe case
set -u
exe=$1
case=$2

count() { printf 'kuszob szam:%s\r\n' "$1"; }
message() { printf 'Hib\xe1s f\xe1jl\r\n'; }

# data (a printf format, or missing), what writes the expected output, status
case $case in
worked_example) data='7\r\n3\r\n9\r\n9\r\n12'; want='count 2'; status=0 ;;
lf) data='5\n3\n8\n'; want='count 1'; status=0 ;;
crlf) data='5\r\n3\r\n8\r\n'; want='count 1'; status=0 ;;
crlf_no_final_line_end) data='-5\r\n-3'; want='count 1'; status=0 ;;
bom) data='\xef\xbb\xbf5\r\n3\r\n8\r\n'; want='count 1'; status=0 ;;
missing) data=missing; want=message; status=1 ;;
*) echo "unknown case $case" >&2; exit 2 ;;
esac

top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
mkdir "$top/run" "$top/prefix"
[ "$data" = missing ] || printf -- "$data" >"$top/run/adat.txt"

(cd "$top/run" && WINEDEBUG=-all WINEPREFIX="$top/prefix" wine "$exe" >"$top/out" 2>"$top/err" </dev/null)
rc=$?

$want >"$top/want"
ok=1
if ! cmp -s "$top/out" "$top/want"; then
    echo "$case: output differs"
    echo "want:"; od -c "$top/want"
    echo "got:"; od -c "$top/out"
    ok=0
fi
if [ "$rc" != "$status" ]; then
    echo "$case: exit status $rc, want $status"
    ok=0
fi
[ $ok = 1 ]
