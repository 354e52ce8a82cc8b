#!/usr/bin/env bash
# What becomes of the problems of each generator profile: runs the program
# on generated decks and sorts every problem of them by its outcome.
#
#   bench/profile_outcomes.sh [--by-title] [PROBLEMS [SEED...]]
#
# PROBLEMS per deck (default 500), seeds 1 to 8 by default. Per profile it
# prints how many problems
#   reach the report pages   the results table is written
#   fail with a message      data error, out of order, trouble, side ratios,
#                            uplift, too many piles, ...
#   echo only                read and echoed, no driver (type neither S nor P)
#   are lost                 never taken up: read as a line of the problem
#                            before, or skipped with it
#   stop the run             the problem whose field is not a number
#   are not reached          after the stop
# and the exit statuses and the longest run. --by-title breaks the outcomes
# of the edge profile down by the kind of problem its titles name.
#
# Environment: GENDECK (default build/bench/gendeck), FOOTING (default
# build/footing).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
gendeck="${GENDECK:-$root/build/bench/gendeck}"
footing="${FOOTING:-$root/build/footing}"
by_title=0
if [[ "${1:-}" == --by-title ]]; then
  by_title=1
  shift
fi
problems="${1:-500}"
shift || true
seeds=("$@")
[[ ${#seeds[@]} -gt 0 ]] || seeds=(1 2 3 4 5 6 7 8)
run_limit=60  # seconds: a run taking longer counts as a hang

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Sorts the problems of one run; prints "outcome<TAB>title" per problem.
classify() {
  local deck="$1" report="$2" status="$3" stop_line="$4"
  awk -v stop_line="$stop_line" -v status="$status" '
    FNR == NR {  # the deck: count the headers after the stop
      if (stop_line > 0 && FNR > stop_line && substr($0, 1, 4) == "*K72") after++
      if (substr($0, 1, 4) == "*K72") headers++
      next
    }
    /KESTLAN DEPARTMENT OF TRANSPORTATION/ { flush(); open = 1; res = 0; msg = 0; line = 0 }
    open { line++ }
    open && line == 5 { title = $0; sub(/^ +/, "", title); sub(/:.*/, "", title) }
    /FOOTING ANALYSIS\/DESIGN RESULTS/ { res = 1 }
    /DATA OUT OF ORDER|DATA ERROR IN LINE|UNSTABLE LOAD|HAVING TROUBLE|SIDE RATIOS TOO|TOO MANY ITERATIONS|MAXIMUM NUMBER OF PILES|GOVERNED BY UPLIFT/ { msg = 1 }
    function flush() {
      if (!open) return
      taken++
      last = res ? "report pages" : msg ? "message" : "echo only"
      if (pending != "") print pending
      pending = last "\t" title
    }
    END {
      flush()
      if (pending != "") {
        if (status == 3) sub(/^[^\t]*/, "stops the run", pending)
        print pending
      }
      for (i = 0; i < after; i++) print "not reached\t"
      for (i = 0; i < headers - taken - after; i++) print "lost\t"
    }' "$deck" "$report"
}

for profile in $("$gendeck" --profiles); do
  : >"$work/outcomes"
  statuses=""
  longest=0
  for seed in "${seeds[@]}"; do
    deck="$work/$profile-$seed.dat"
    "$gendeck" --profile "$profile" "$problems" "$seed" >"$deck"
    start=$(date +%s%N)
    set +e
    (cd "$work" && timeout "$run_limit" "$footing" "$deck" "$profile-$seed.rpt" \
       </dev/null >/dev/null 2>"$profile-$seed.err")
    status=$?
    set -e
    elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
    (( elapsed > longest )) && longest=$elapsed
    statuses+=" $status"
    stop_line=0
    if [[ $status -eq 3 ]]; then
      stop_line="$(sed -nE '1s/^[^:]*: [^:]*:([0-9]+):.*/\1/p' "$work/$profile-$seed.err")"
    fi
    touch "$work/$profile-$seed.rpt"
    classify "$deck" "$work/$profile-$seed.rpt" "$status" "${stop_line:-0}" >>"$work/outcomes"
  done
  total=$(wc -l <"$work/outcomes")
  echo "$profile: $total problems in ${#seeds[@]} decks; exit statuses:$statuses; longest run ${longest} ms"
  cut -f1 "$work/outcomes" | sort | uniq -c | sort -rn |
    awk -v total="$total" '{ n = $1; $1 = ""; printf "  %6d  %5.1f%%  %s\n", n, 100 * n / total, substr($0, 2) }'
  if [[ $by_title -eq 1 && $profile == edge ]]; then
    awk -F'\t' '$2 != "" { count[$2 "\t" $1]++ } END { for (k in count) print k "\t" count[k] }' \
      "$work/outcomes" | sort | awk -F'\t' '{ printf "    %-36s %-14s %5d\n", $1, $2, $3 }'
  fi
done
