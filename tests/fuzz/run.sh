#!/usr/bin/env bash
# Fuzzes the deck reader and both footing drivers for a given time.
#
#   tests/fuzz/run.sh DURATION_SECONDS [JOBS]
#
# Builds tests/fuzz/fuzz_deck with clang in its own build directory, copies
# the seed decks to a scratch corpus and runs JOBS fuzzing processes side by
# side on it until the time is up. They share the scratch corpus: libFuzzer
# reloads it, so what one process discovers the others build on.
#
# Exit status: 0 when nothing was found, 1 on any finding (crash, sanitizer
# report, timeout, out-of-memory, leak), 2 on a usage or build error. Each
# finding is kept as a file under the scratch directory; the script prints
# its path and the command that reproduces it.
#
# Environment (all optional):
#   BUILD_DIR         build directory        (default: <repo>/build-fuzz)
#   FUZZ_WORK         scratch directory      (default: a new one under /tmp)
#   FUZZ_CXX          clang++ to build with  (default: clang++, else clang++-14)
#   FUZZ_EXTRA_FLAGS  compile flags added after the sanitizer flags, separated
#                     by ';', for example -fno-sanitize=nonnull-attribute to
#                     get past a known finding until it is fixed
#   KEEP_GOING=1      a process that finds something starts again until the
#                     time is up, so one finding does not end its share
#
# Needs cmake, clang++ and libFuzzer with the sanitizer runtimes (on Debian:
# clang and libclang-rt-14-dev).

set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"

# Per-input bounds. A deck of a few problems runs in milliseconds; ten seconds
# means a search that does not end (the drivers' loops all have named step
# limits). 2 GiB of resident memory is far beyond anything a deck needs. 8 KiB
# holds a deck of a dozen problems with room for long and binary lines.
readonly kInputTimeoutSeconds=10
readonly kRssLimitMb=2048
readonly kMaxInputBytes=8192
# A process is given this long past its share to write its final statistics
# before it is stopped.
readonly kGraceSeconds=30

usage() {
  echo "usage: $0 DURATION_SECONDS [JOBS]" >&2
  exit 2
}

[[ $# -ge 1 && $# -le 2 ]] || usage
duration="$1"
jobs="${2:-1}"
[[ "$duration" =~ ^[0-9]+$ && "$duration" -gt 0 ]] || usage
[[ "$jobs" =~ ^[0-9]+$ && "$jobs" -gt 0 ]] || usage

cxx="${FUZZ_CXX:-}"
if [[ -z "$cxx" ]]; then
  if command -v clang++ >/dev/null; then
    cxx=clang++
  elif command -v clang++-14 >/dev/null; then
    cxx=clang++-14
  else
    echo "$0: clang++ not found (on Debian: apt-get install clang libclang-rt-14-dev)" >&2
    exit 2
  fi
fi
command -v cmake >/dev/null || { echo "$0: cmake not found" >&2; exit 2; }

build_dir="${BUILD_DIR:-$root/build-fuzz}"
echo "== building fuzz_deck in $build_dir with $cxx"
mkdir -p "$build_dir"
if ! cmake -S "$root" -B "$build_dir" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Release \
       -DFOOTING_FUZZ=ON -DFOOTING_TESTS=OFF -DFOOTING_FUZZ_EXTRA_FLAGS="${FUZZ_EXTRA_FLAGS:-}" \
       >"$build_dir/configure.log" 2>&1; then
  cat "$build_dir/configure.log" >&2
  echo "$0: configure failed" >&2
  exit 2
fi
if ! cmake --build "$build_dir" --target fuzz_deck -j "$(nproc)"; then
  echo "$0: build failed" >&2
  exit 2
fi
fuzzer="$build_dir/tests/fuzz/fuzz_deck"

work="${FUZZ_WORK:-$(mktemp -d /tmp/footing-fuzz.XXXXXX)}"
mkdir -p "$work/corpus" "$work/findings" "$work/logs"
cp "$here"/corpus/* "$work/corpus/"
echo "== fuzzing for ${duration}s with $jobs process(es); scratch directory $work"

# Sanitizer findings abort with a stack trace; symbolized from the debug info.
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:symbolize=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1:symbolize=1}"

deadline=$(( $(date +%s) + duration ))

# One fuzzing process; with KEEP_GOING it starts again after a finding.
worker() {
  local id="$1"
  local log="$work/logs/worker-$id.log" status=0 left rc
  while :; do
    left=$(( deadline - $(date +%s) ))
    (( left > 0 )) || break
    rc=0
    timeout --signal=INT --kill-after=10 $(( left + kGraceSeconds )) \
      "$fuzzer" "$work/corpus" \
        -dict="$here/deck.dict" \
        -max_total_time="$left" \
        -timeout="$kInputTimeoutSeconds" \
        -rss_limit_mb="$kRssLimitMb" \
        -max_len="$kMaxInputBytes" \
        -artifact_prefix="$work/findings/worker-$id-" \
        -print_final_stats=1 \
        >>"$log" 2>&1 || rc=$?
    if (( rc != 0 )); then
      status=1
      [[ "${KEEP_GOING:-0}" == 1 ]] || break
    fi
  done
  return "$status"
}

pids=()
stop_workers() {
  local pid
  for pid in "${pids[@]}"; do kill -INT "$pid" 2>/dev/null || true; done
}
trap 'stop_workers; exit 1' INT TERM

for (( i = 1; i <= jobs; i++ )); do
  worker "$i" &
  pids+=("$!")
done

failed=0
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
trap - INT TERM

executions=0
shopt -s nullglob
for log in "$work"/logs/*.log; do
  while read -r n; do
    executions=$(( executions + n ))
  done < <(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
done
echo "== $executions executions; corpus grown to $(ls "$work/corpus" | wc -l) inputs in $work/corpus"

# Slow units are only noted; everything else libFuzzer keeps is a finding.
mapfile -t findings < <(find "$work/findings" -type f ! -name '*slow-unit-*' | sort)
if (( ${#findings[@]} > 0 || failed )); then
  echo "== FINDINGS (logs in $work/logs):"
  for f in "${findings[@]}"; do
    echo "  $f"
  done
  (( ${#findings[@]} > 0 )) || echo "  a fuzzing process failed without an input; see the logs"
  echo "== reproduce: $fuzzer FILE"
  echo "== minimise:  $fuzzer -minimize_crash=1 -runs=10000 -exact_artifact_path=MIN FILE"
  exit 1
fi
echo "== no findings"
