#!/usr/bin/env bash
# Start-up cost against work: the time of a headless process that plays the
# demonstration and quits, over one that quits at once, each run N times.
# Processor time (user + system, of all N processes) is the measure, as it
# depends less on what else the machine runs; the best of three is taken.
#   bench/process_ratio.sh [HEADLESS] [N]   (default build/bin/divebomb-headless, 200)
set -euo pipefail
exe="$(realpath "${1:-build/bin/divebomb-headless}")"
n="${2:-200}"
cd "$(dirname "$exe")"   # the data files lie beside the executable

quit="Space Esc"
demo="Space Down Down Down Enter wait:12000 Space Esc"

# Processor milliseconds for n runs of one script.
runs() {
  local best="" out
  for _ in 1 2 3; do
    out=$(/usr/bin/time -f "%U %S" bash -c \
      'for ((i = 0; i < $1; ++i)); do "$2" --keys "$3" >/dev/null; done' _ "$n" "$exe" "$1" 2>&1 >/dev/null)
    local ms
    ms=$(awk '{ printf "%d", ($1 + $2) * 1000 }' <<<"$out")
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$best"
}

q=$(runs "$quit")
d=$(runs "$demo")
awk -v q="$q" -v d="$d" -v n="$n" 'BEGIN {
  printf "quit at once:            %.2f ms of processor time a process\n", q / n
  printf "demonstration and quit:  %.2f ms of processor time a process\n", d / n
  printf "ratio:                   %.2f\n", d / q
}'
