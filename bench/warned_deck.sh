#!/usr/bin/env bash
# Writes a realistic deck that carries warnings: the default mix of gendeck,
# with the load group of the first load line of one problem in five set to
# 7, outside 1 to 5 and A (the group factor 1.0 is used, and the run warns).
#
#   bench/warned_deck.sh GENDECK N [SEED] > warned.dat
#
# The deck the warnings of a run are measured on (bench/README.md).
set -euo pipefail
[[ $# -ge 2 && $# -le 3 ]] || { echo "usage: $0 GENDECK N [SEED]" >&2; exit 2; }
"$1" "$2" ${3:+"$3"} | awk '
  /^\*K72/ { problem++; first = 1; print; next }
  first && /^3/ { first = 0; if (problem % 5 == 0) $0 = substr($0, 1, 1) "7" substr($0, 3) }
  { print }'
