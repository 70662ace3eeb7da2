#!/usr/bin/env bash
# Start-up cost against work: the wall time of a headless process that plays
# the demonstration and quits, over one that quits at once, each run N times.
#   bench/process_ratio.sh [HEADLESS] [N]   (default build/bin/divebomb-headless, 200)
set -euo pipefail
exe="$(realpath "${1:-build/bin/divebomb-headless}")"
n="${2:-200}"
cd "$(dirname "$exe")"   # the data files lie beside the executable

quit="Space Esc"
demo="Space Down Down Down Enter wait:12000 Space Esc"

# Wall milliseconds for n runs of one script (a best of three, for a shared machine).
runs() {
  local best=""
  for _ in 1 2 3; do
    local t0 t1
    t0=$(date +%s%N)
    for ((i = 0; i < n; ++i)); do "$exe" --keys "$1" >/dev/null; done
    t1=$(date +%s%N)
    local ms=$(((t1 - t0) / 1000000))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$best"
}

q=$(runs "$quit")
d=$(runs "$demo")
awk -v q="$q" -v d="$d" -v n="$n" 'BEGIN {
  printf "quit at once:            %.2f ms a process\n", q / n
  printf "demonstration and quit:  %.2f ms a process\n", d / n
  printf "ratio:                   %.2f\n", d / q
}'
