#!/usr/bin/env bash
# Start to first frame and peak memory of the real window beside the bare SDL
# window, RUNS times each, one after the other in one virtual X server, pinned
# to one core: the time from starting the program to its first present (its
# trace under DIVEBOMB_TRACE_PRESENT=1) and VmHWM two seconds later.
# usage: bench/start_rss.sh [DIVEBOMB] [RUNS]
set -euo pipefail

WINDOW=${1:-build/bin/divebomb}
RUNS=${2:-5}
DATA=$(dirname "$WINDOW")
source "$(dirname "$0")/xsession.sh"
export DIVEBOMB_TRACE_PRESENT=1

# one NAME PROGRAM ARGS...: "ms kB" of one run.
one() {
  rm -f "$TMP/trace"
  : >"$TMP/trace"
  start_pinned "$TMP/trace" "$@"
  local pid=$STARTED_PID t0=$STARTED_US first=""
  for _ in $(seq 200); do
    first=$(awk '$1 == "present" { print $2; exit }' "$TMP/trace")
    [ -n "$first" ] && break
    sleep 0.05
  done
  [ -n "$first" ] || { echo "start_rss: no frame from $1" >&2; exit 1; }
  sleep 2
  local rss
  rss=$(peak_rss_kb "$pid")
  stop "$pid"
  awk -v a="$t0" -v b="$first" -v r="$rss" 'BEGIN { printf "%.1f %d\n", (b - a) / 1000, r }'
}

stats() {  # stats NAME COLUMN UNIT < runs
  sort -n -k"$2" | awk -v name="$1" -v c="$2" -v u="$3" '{ v[NR] = $c; s += $c }
    END { printf "%-30s %8.1f %s (min %.1f, max %.1f, %d runs)\n", name, s / NR, u, v[1], v[NR], NR }'
}

for _ in $(seq "$RUNS"); do one "$WINDOW" --data "$DATA"; done >"$TMP/ours"
for _ in $(seq "$RUNS"); do one "$BARE"; done >"$TMP/bare"
stats "divebomb start to first frame" 1 ms <"$TMP/ours"
stats "bare start to first frame" 1 ms <"$TMP/bare"
stats "divebomb peak RSS" 2 kB <"$TMP/ours"
stats "bare peak RSS" 2 kB <"$TMP/bare"
awk 'NR == FNR { a += $1; ar += $2; n++; next } { b += $1; br += $2; m++ }
  END { printf "ratio ours / bare: first frame %.2f, peak RSS %.2f\n", (a / n) / (b / m), (ar / n) / (br / m) }' "$TMP/ours" "$TMP/bare"
