#!/usr/bin/env bash
# Fuzzes the deck reader, the JSON problem reader, both footing drivers,
# every writer of the results and the file layer for a given time.
#
#   tests/fuzz/run.sh DURATION_SECONDS [JOBS]
#
# Builds the fuzz targets with clang in their own build directory: fuzz_deck
# (the problem loop on a deck in memory), fuzz_deck_files (the deck through
# a file or a pipe, compared with the run in memory) and fuzz_json (JSON
# problem files built field by field, through every writer). Each target
# first runs every saved finding of tests/fuzz/regressions once; then JOBS
# fuzzing processes run side by side until the time is up, the targets dealt
# out among them in turn (with fewer processes than targets, a process
# fuzzes its targets one after the other, sharing its time). The processes
# of a target share its scratch corpus, seeded with the seed decks and the
# regressions: libFuzzer reloads it, so what one process discovers the
# others build on.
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
#   FUZZ_TARGETS      targets to fuzz       (default: "fuzz_deck fuzz_deck_files fuzz_json")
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
# limits). 2 GiB of resident memory is far beyond anything a deck needs. 1 MiB
# holds thousands of problems, and lines that cross the 256 KiB chunks in
# which the deck is read (fields/line_reader.h); the inputs may take any
# length up to it from the start (-len_control=0), not only after the small
# ones have been worn out.
readonly kInputTimeoutSeconds=10
readonly kRssLimitMb=2048
readonly kMaxInputBytes=$((1 << 20))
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

read -r -a targets <<<"${FUZZ_TARGETS:-fuzz_deck fuzz_deck_files fuzz_json}"
(( ${#targets[@]} > 0 )) || usage

build_dir="${BUILD_DIR:-$root/build-fuzz}"
echo "== building ${targets[*]} in $build_dir with $cxx"
mkdir -p "$build_dir"
if ! cmake -S "$root" -B "$build_dir" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Release \
       -DFOOTING_FUZZ=ON -DFOOTING_TESTS=OFF -DFOOTING_FUZZ_EXTRA_FLAGS="${FUZZ_EXTRA_FLAGS:-}" \
       -DFOOTING_IPO=OFF \
       >"$build_dir/configure.log" 2>&1; then
  cat "$build_dir/configure.log" >&2
  echo "$0: configure failed" >&2
  exit 2
fi
if ! cmake --build "$build_dir" --target "${targets[@]}" -j "$(nproc)"; then
  echo "$0: build failed" >&2
  exit 2
fi
fuzzer_of() { echo "$build_dir/tests/fuzz/$1"; }
# The deck targets take the deck's tokens; fuzz_json builds its JSON from
# the bytes it is given, so words of a deck would only be noise to it.
dict_of() { [[ "$1" == fuzz_json ]] || echo "-dict=$here/deck.dict"; }

work="${FUZZ_WORK:-$(mktemp -d /tmp/footing-fuzz.XXXXXX)}"
mkdir -p "$work/findings" "$work/logs"
shopt -s nullglob
regressions=("$here"/regressions/*)
# Two seeds larger than the 256 KiB chunks in which the deck is read, made
# here rather than kept: the four-problem seed over and over, and a header
# line of 300,000 characters before a problem.
readonly kRepeats=300 kLongTitle=300000
big="$work/big"
mkdir -p "$big"
for (( i = 0; i < kRepeats; i++ )); do cat "$here/corpus/four_problems.dat"; done \
  >"$big/many_problems.dat"
{
  printf '*K72   1'
  head -c "$kLongTitle" /dev/zero | tr '\0' 'T'
  printf '\n'
  tail -n +2 "$here/corpus/spread_inv_S.dat"
} >"$big/long_header_line.dat"
for target in "${targets[@]}"; do
  mkdir -p "$work/corpus-$target"
  cp "$here"/corpus/* "$here"/corpus-json/* "${regressions[@]}" "$big"/* "$work/corpus-$target/"
done

# Sanitizer findings abort with a stack trace; symbolized from the debug info.
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:symbolize=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1:symbolize=1}"

# Every saved finding once through every target: each stays fixed.
if (( ${#regressions[@]} > 0 )); then
  echo "== the ${#regressions[@]} saved finding(s) of tests/fuzz/regressions"
  for target in "${targets[@]}"; do
    if ! "$(fuzzer_of "$target")" -timeout="$kInputTimeoutSeconds" -rss_limit_mb="$kRssLimitMb" \
         "${regressions[@]}" >"$work/logs/regressions-$target.log" 2>&1; then
      echo "== REGRESSION: $target fails on a saved finding (log: $work/logs/regressions-$target.log)"
      grep -m1 -E "FINDING|ERROR|runtime error" "$work/logs/regressions-$target.log" || true
      exit 1
    fi
  done
fi

echo "== fuzzing ${targets[*]} for ${duration}s with $jobs process(es); scratch directory $work"
deadline=$(( $(date +%s) + duration ))

# One fuzzing process on one target until `until`; with KEEP_GOING it starts
# again after a finding.
fuzz() {
  local id="$1" target="$2" until="$3"
  local log="$work/logs/worker-$id-$target.log" status=0 left rc
  while :; do
    left=$(( until - $(date +%s) ))
    (( left > 0 )) || break
    rc=0
    timeout --signal=INT --kill-after=10 $(( left + kGraceSeconds )) \
      "$(fuzzer_of "$target")" "$work/corpus-$target" \
        $(dict_of "$target") \
        -max_total_time="$left" \
        -timeout="$kInputTimeoutSeconds" \
        -rss_limit_mb="$kRssLimitMb" \
        -max_len="$kMaxInputBytes" \
        -len_control=0 \
        -artifact_prefix="$work/findings/worker-$id-$target-" \
        -print_final_stats=1 \
        >>"$log" 2>&1 || rc=$?
    if (( rc != 0 )); then
      status=1
      [[ "${KEEP_GOING:-0}" == 1 ]] || break
    fi
  done
  return "$status"
}

# Process `id` (from 0) takes the targets dealt to it, one after another,
# each for an equal share of what time is left: one target when there are
# processes enough, else every target i with i mod JOBS = id.
worker() {
  local id="$1" status=0 i mine=() left
  local n=${#targets[@]}
  if (( jobs >= n )); then
    mine=("${targets[id % n]}")
  else
    for (( i = id; i < n; i += jobs )); do mine+=("${targets[i]}"); done
  fi
  for (( i = 0; i < ${#mine[@]}; i++ )); do
    left=$(( deadline - $(date +%s) ))
    fuzz "$id" "${mine[i]}" $(( $(date +%s) + left / (${#mine[@]} - i) )) || status=1
  done
  return "$status"
}

pids=()
stop_workers() {
  local pid
  for pid in "${pids[@]}"; do kill -INT "$pid" 2>/dev/null || true; done
}
trap 'stop_workers; exit 1' INT TERM

for (( i = 0; i < jobs; i++ )); do
  worker "$i" &
  pids+=("$!")
done

failed=0
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
trap - INT TERM

for target in "${targets[@]}"; do
  executions=0
  for log in "$work"/logs/worker-*-"$target".log; do
    while read -r n; do
      executions=$(( executions + n ))
    done < <(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  done
  echo "== $target: $executions executions; corpus grown to" \
       "$(ls "$work/corpus-$target" | wc -l) inputs in $work/corpus-$target"
done

# Slow units are only noted; everything else libFuzzer keeps is a finding.
mapfile -t findings < <(find "$work/findings" -type f ! -name '*slow-unit-*' | sort)
if (( ${#findings[@]} > 0 || failed )); then
  echo "== FINDINGS (logs in $work/logs):"
  for f in "${findings[@]}"; do
    echo "  $f"
  done
  (( ${#findings[@]} > 0 )) || echo "  a fuzzing process failed without an input; see the logs"
  echo "== reproduce: $build_dir/tests/fuzz/TARGET FILE (the target is in the file's name)"
  echo "== minimise:  $build_dir/tests/fuzz/TARGET -minimize_crash=1 -runs=10000 -exact_artifact_path=MIN FILE"
  exit 1
fi
echo "== no findings"
