#!/usr/bin/env bash
# Freezes the reports of a large set of decks, and compares a build against
# them byte for byte: the guard of every change that must not move a byte of
# any report.
#
#   scripts/compare_reports.sh freeze  [DIR]   run the corpus, keep the reports in DIR
#   scripts/compare_reports.sh compare [DIR]   run it again, compare with DIR
#
# The corpus: every example deck, every deck of the tests (the fuzz seeds and
# regressions included), and generated decks of the benchmark generator, of
# every profile it has, from several seeds. The generated decks are written
# into DIR when the reports are frozen and read from there when they are
# compared, so both runs see the same bytes.
#
# For each deck the report (run date and time masked) and the exit status
# are kept; for the example decks also the JSON, CSV and HTML outputs, with
# the run clock fixed (SOURCE_DATE_EPOCH). `compare` lists every deck whose report or status differs, with
# the first differing lines, and exits 1 when any does.
#
# Environment (all optional):
#   FOOTING    the binary to run               (default: build/footing, built if missing)
#   SEEDS      seeds of the generated decks    (default: "1 2 3 4 5 6 7 8")
#   PROBLEMS   problems per generated deck     (default: 500)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

usage() {
  echo "usage: $0 freeze|compare [DIR]" >&2
  exit 2
}
[[ $# -ge 1 && $# -le 2 ]] || usage
mode="$1"
[[ "$mode" == freeze || "$mode" == compare ]] || usage
dir="$(realpath -m "${2:-build/frozen-reports}")"
seeds="${SEEDS:-1 2 3 4 5 6 7 8}"
problems="${PROBLEMS:-500}"

footing="${FOOTING:-}"
if [[ -z "$footing" ]]; then
  footing="$root/build/footing"
  if [[ ! -x "$footing" ]]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build -j"$(nproc)" --target footing >/dev/null
  fi
fi
footing="$(realpath "$footing")"

# The generator, compiled on its own: it needs nothing but the standard library.
gendeck="$root/build/compare-gendeck"
gendeck_sources=(bench/gendeck.cc bench/deck_gen.cc bench/deck_lines.cc bench/edge_problems.cc
                 bench/hostile_problems.cc bench/random_draws.cc bench/reader_model.cc
                 bench/realistic_problems.cc)
stale=0
[[ -x "$gendeck" ]] || stale=1
for f in "${gendeck_sources[@]}" bench/*.h; do
  [[ "$f" -nt "$gendeck" ]] && stale=1
done
if [[ $stale -eq 1 ]]; then
  mkdir -p "$(dirname "$gendeck")"
  g++ -std=c++20 -O2 -Ibench "${gendeck_sources[@]}" -o "$gendeck"
fi

# Masks the run date (print positions 1-9 of the first header line) and the
# run time (1-8 of the second) of every page header.
mask_clock() {
  sed -E '/KESTLAN DEPARTMENT OF TRANSPORTATION/{s/^(.).{9}/\1DD-MMM-YY/;n;s/^(.).{8}/\1HH:MM:SS/}'
}

# Masks the directory of an example deck where the HTML report names it, so
# that a checkout elsewhere (a worktree) compares with the frozen outputs.
mask_deck_path() {
  sed -E 's#[^<>" ]*/(examples/[^/<>" ]+\.dat)#\1#g'
}

# Runs one deck into $2.rpt and $2.status.
run_deck() {
  local deck="$1" out="$2" scratch status
  scratch="$(mktemp -d)"
  set +e
  (cd "$scratch" && "$footing" "$deck" report.rpt </dev/null >/dev/null 2>stderr.txt)
  status=$?
  set -e
  if [[ -f "$scratch/report.rpt" ]]; then
    mask_clock <"$scratch/report.rpt" >"$out.rpt"
  else
    : >"$out.rpt"
  fi
  echo "$status" >"$out.status"
  rm -rf "$scratch"
}

# Runs one example deck with every output into $2.outputs (the JSON Lines,
# the CSV and the HTML report, one after the other, the clock fixed).
run_outputs() {
  local deck="$1" out="$2" scratch
  scratch="$(mktemp -d)"
  (cd "$scratch" && SOURCE_DATE_EPOCH=1204726079 "$footing" --quiet "$deck" report.rpt \
     --json r.jsonl --csv r.csv --html r.html </dev/null >/dev/null 2>&1) || true
  for f in r.jsonl r.csv r.html; do
    echo "==== $f"
    [[ -f "$scratch/$f" ]] && cat "$scratch/$f"
  done >"$out.outputs"
  rm -rf "$scratch"
}

# name<TAB>path of every deck of the corpus.
list_corpus() {
  local f
  for f in examples/*.dat; do printf 'examples_%s\t%s\n' "$(basename "$f")" "$root/$f"; done
  while IFS= read -r f; do
    printf 'tests_%s\t%s\n' "$(echo "${f#tests/}" | tr '/' '_')" "$root/$f"
  done < <(find tests -type f \( -path 'tests/fuzz/corpus/*' -o -path 'tests/fuzz/regressions/*' \
                                   -o -name '*.dat' \) | sort)
  for f in "$dir"/generated/*.dat; do
    [[ -e "$f" ]] && printf 'gen_%s\t%s\n' "$(basename "$f")" "$f"
  done
}

generate() {
  mkdir -p "$dir/generated"
  local profiles seed profile
  # Profiles the generator offers (its usage lists them); the plain mix when none.
  profiles="$("$gendeck" --profiles 2>/dev/null || echo default)"
  for profile in $profiles; do
    for seed in $seeds; do
      if [[ "$profile" == default ]]; then
        "$gendeck" "$problems" "$seed" >"$dir/generated/${profile}_$seed.dat"
      else
        "$gendeck" --profile "$profile" "$problems" "$seed" >"$dir/generated/${profile}_$seed.dat"
      fi
    done
  done
}

if [[ "$mode" == freeze ]]; then
  rm -rf "$dir"
  mkdir -p "$dir/reports"
  generate
  count=0
  while IFS=$'\t' read -r name path; do
    run_deck "$path" "$dir/reports/$name"
    [[ "$name" == examples_* ]] && run_outputs "$path" "$dir/reports/$name"
    count=$((count + 1))
  done < <(list_corpus)
  echo "froze the reports of $count decks in $dir"
  exit 0
fi

[[ -d "$dir/reports" ]] || { echo "no frozen reports in $dir: run '$0 freeze' first" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
count=0
differ=0
while IFS=$'\t' read -r name path; do
  count=$((count + 1))
  if [[ ! -f "$dir/reports/$name.rpt" ]]; then
    echo "NEW   $name (not in the frozen set)"
    continue
  fi
  run_deck "$path" "$work/$name"
  if ! cmp -s "$work/$name.rpt" "$dir/reports/$name.rpt" ||
     ! cmp -s "$work/$name.status" "$dir/reports/$name.status"; then
    differ=$((differ + 1))
    echo "DIFF  $name (status $(cat "$dir/reports/$name.status") -> $(cat "$work/$name.status"))"
    { diff "$dir/reports/$name.rpt" "$work/$name.rpt" || true; } | head -8 | sed 's/^/      /'
  fi
  if [[ "$name" == examples_* ]]; then
    run_outputs "$path" "$work/$name"
    mask_deck_path <"$dir/reports/$name.outputs" >"$work/$name.frozen-outputs"
    mask_deck_path <"$work/$name.outputs" >"$work/$name.masked-outputs"
    if ! cmp -s "$work/$name.masked-outputs" "$work/$name.frozen-outputs"; then
      differ=$((differ + 1))
      echo "DIFF  $name (JSON, CSV or HTML)"
      { diff "$work/$name.frozen-outputs" "$work/$name.masked-outputs" || true; } |
        head -8 | cut -c1-200 | sed 's/^/      /'
    fi
  fi
done < <(list_corpus)
echo "$count decks compared, $differ differ"
[[ $differ -eq 0 ]]
