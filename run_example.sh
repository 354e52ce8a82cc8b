#!/usr/bin/env bash
# Builds footing and runs it on an example deck.
#
#   ./run_example.sh [DECK]
#
# DECK is a path from where the script is run (default: the project's
# examples/spread_design.dat). The report goes to out/ in the project, named
# after the deck, and replaces an earlier one.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
deck="${1:-$root/examples/spread_design.dat}"

"$root/scripts/deps.sh" build

echo "== building footing (build/)"
# Configured once; the tests are left out of a first configuration, as
# running an example does not need GoogleTest. ./run_tests.sh adds them.
if [[ ! -f "$root/build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DFOOTING_TESTS=OFF --log-level=WARNING
fi
cmake --build "$root/build" -j"${JOBS:-$(nproc)}" --target footing

name="$(basename "$deck")"
mkdir -p "$root/out"
report="$root/out/${name%.*}.rpt"
echo "== running footing on $deck"
"$root/build/footing" --force "$deck" "$report"
echo "report written to $report"
