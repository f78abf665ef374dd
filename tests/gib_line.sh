#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes a line of 1 GiB between two short ones: 5, then 2^30 zeros and 12
# on one line, then 13. The zeros are no digits of the magnitude, so the
# long line is 12 and 13 rises above it: the count is 2. Misread as 0, or
# as too large to hold, it would be 1.
set -euo pipefail
printf '5\n'
head -c 1073741824 /dev/zero | tr '\0' '0'
printf '12\n13\n'
