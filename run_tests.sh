#!/usr/bin/env bash
# Builds footing and runs its tests: the unit tests and the end-to-end tests
# of the release build, the binary that is shipped. With --sanitize, a
# second pass builds them again under AddressSanitizer and
# UndefinedBehaviorSanitizer (a debug build in build-sanitize/) and runs them.
#
#   ./run_tests.sh [--sanitize]
#
# JOBS=N sets how many compilations and tests run at once (default: the
# number of cores).
set -euo pipefail
cd "$(dirname "$0")"

sanitize=0
case "${1:-}" in
  "") ;;
  --sanitize) sanitize=1 ;;
  *)
    echo "usage: $0 [--sanitize]" >&2
    exit 2
    ;;
esac
jobs="${JOBS:-$(nproc)}"

scripts/deps.sh test

echo "== release build (build/)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DFOOTING_TESTS=ON --log-level=WARNING
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

if (( sanitize )); then
  echo "== AddressSanitizer and UndefinedBehaviorSanitizer build (build-sanitize/)"
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DFOOTING_SANITIZE=ON -DFOOTING_TESTS=ON \
    --log-level=WARNING
  cmake --build build-sanitize -j"$jobs"
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
fi
