#!/usr/bin/env bash
# Builds footing and runs it on an example deck.
#   ./run_example.sh [examples/DECK.dat]
set -euo pipefail
cd "$(dirname "$0")"

scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target footing >/dev/null

deck="${1:-examples/spread_design.dat}"
mkdir -p out
report="out/$(basename "${deck%.dat}").rpt"
rm -f "$report"  # a fresh report: no question whether to replace it
build/footing "$deck" "$report"
echo "report written to $report"
