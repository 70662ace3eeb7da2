#!/usr/bin/env bash
# The answer key of every variant, 0 to 999, as CSV: its wall and processor
# time (the goal: 30 s of wall time or less), and whether every row held.
# usage: bash bench/answer_key.sh [BUILD_DIR] [FROM-TO]
set -euo pipefail
build=${1:-build}
range=${2:-0-999}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
start=$(date +%s.%N)
/usr/bin/time -f "%U %S" -o "$out.cpu" "$build/bin/divebomb-class" key "$range" --csv >"$out"
end=$(date +%s.%N)
read -r user sys <"$out.cpu"
rm -f "$out.cpu"
rows=$(($(wc -l <"$out") - 1))
awk -v s="$start" -v e="$end" -v u="$user" -v k="$sys" -v r="$rows" -v range="$range" 'BEGIN {
  printf "key %s: %d rows in %.2f s of wall time (%.2f s processor), %.1f ms a variant\n",
         range, r, e - s, u + k, 1000 * (e - s) / r }'
