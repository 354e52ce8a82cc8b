#!/usr/bin/env bash
# The browser tests: builds the web page with Emscripten (build-web/, into
# web/dist/), then runs the page in Chromium and compares its reports with
# the batch program's.
#
#   tests/web/run.sh [FOOTING]     FOOTING: the native batch program (default build/footing)
#
# Exits 77, which CTest counts as skipped, when Emscripten, Chromium or
# Node.js is not installed (scripts/deps-web.sh installs them).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
footing="$(realpath "${1:-$root/build/footing}")"
build="$root/build-web"
tests="$root/tests/web"
jobs=4  # the machine is shared

skip() {
  echo "web tests SKIPPED: $1 (scripts/deps-web.sh installs what they need)"
  exit 77
}
command -v emcmake >/dev/null || skip "Emscripten (emcmake) not found"
command -v node >/dev/null || skip "Node.js not found"
[[ -x /usr/bin/chromium ]] || skip "Chromium (/usr/bin/chromium) not found"
[[ -x "$footing" ]] || { echo "no batch program at $footing" >&2; exit 1; }

echo "== building the page in $build"
emcmake cmake -S "$root" -B "$build" -DFOOTING_WEB=ON -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$build" -j"$jobs"

if [[ ! -f "$tests/node_modules/.package-lock.json" ||
      "$tests/package-lock.json" -nt "$tests/node_modules/.package-lock.json" ]]; then
  command -v npm >/dev/null || skip "npm not found"
  echo "== installing the test packages (tests/web/package-lock.json)"
  npm ci --prefix "$tests" --no-audit --no-fund || skip "npm ci failed"
fi

# Generated decks of every profile of the benchmark generator, as
# scripts/compare_reports.sh makes them, for the engine's corpus test.
corpus="$build/corpus"
# The generator built beside the batch program (bench/ is part of every
# native build).
gendeck="$(dirname "$footing")/bench/gendeck"
[[ -x "$gendeck" ]] || { echo "no deck generator at $gendeck" >&2; exit 1; }
rm -rf "$corpus"
mkdir -p "$corpus"
profiles="$("$gendeck" --profiles 2>/dev/null || echo default)"
for profile in $profiles; do
  for seed in 1 2 3 4; do
    if [[ "$profile" == default ]]; then
      "$gendeck" 500 "$seed" >"$corpus/${profile}_$seed.dat"
    else
      "$gendeck" --profile "$profile" 500 "$seed" >"$corpus/${profile}_$seed.dat"
    fi
  done
done

echo "== browser tests (Chromium $(/usr/bin/chromium --version 2>/dev/null | awk '{print $2}'))"
cd "$tests"
FOOTING="$footing" FOOTING_ROOT="$root" FOOTING_DIST="$root/web/dist" FOOTING_SHOTS="$build/screenshots" \
FOOTING_WEB_CORPUS="$corpus" \
  node --test --test-concurrency=1 page.test.mjs form.test.mjs engine.test.mjs
echo "screenshots in $build/screenshots"
