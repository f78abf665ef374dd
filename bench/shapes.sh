# SPDX-License-Identifier: MIT
# The shapes of data file that bench/run times and bench/budget counts, as
# name:gen's arguments after N:label. Sourced by both.
named=("uniform:uniform plain:N, uniform 32-bit" "small:small plain:N, 0 to 999" "crlf:uniform crlf:N, CR LF"
       "lead:uniform lead:a blank, N" "plus:uniform plus:+N for positives" "trail:uniform trail:N, a blank"
       "wide:uniform wide:N right-aligned to 11" "text:uniform text:N;x"
       "crlf-trail:uniform crlf-trail:N, a blank, CR LF" "wide14:uniform wide14:N right-aligned to 14"
       "columns:uniform columns:two columns of 11" "note:uniform note:N, a tab, a note")
# Shapes beyond the named ones: families drawn from a seed, and printf's
# %Wd for every width, of small values and of 32-bit ones.
families=()
for seed in 1 2 3 4 5 6 7 8 9 10 11 12; do
    families+=("family-$seed:family $seed:family $seed")
done
for width in $(seq 1 20); do
    families+=("width-$width-small:width $width small:%${width}d of 0 to 999"
               "width-$width:width $width uniform:%${width}d of 32-bit values")
done

# Writes dir/adat.txt: n lines of the shape of gen's arguments, at most 64
# bytes a line on the whole, so that a family of long lines stays small;
# its last line may then lose its end.
make_shape() { # gen dir n args...
    local gen=$1 dir=$2 n=$3
    shift 3
    mkdir -p "$dir"
    { "$gen" "$n" "$@" || true; } | head -c $((n * 64)) >"$dir/adat.txt"
}
