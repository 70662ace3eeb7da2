#!/usr/bin/env bash
# Start-up cost of the languages: whole headless processes that show the title
# and leave the menu (Space Esc), N at a time in a row, for each language, and
# the same for another build of the runner (say, one without the languages).
# usage: bench/lang_start.sh RUNNER [OTHER-RUNNER] [N]
set -euo pipefail
runner=$1
other=${2:-}
n=${3:-200}
data=$(dirname "$runner")
run() {  # RUNNER ARGS...: the mean wall time of one process in ms
  local exe=$1
  shift
  local t0 t1
  t0=$(date +%s%N)
  for ((i = 0; i < n; i++)); do "$exe" --data "$data" --keys "Space Esc" "$@" >/dev/null; done
  t1=$(date +%s%N)
  echo "scale=3; ($t1 - $t0) / $n / 1000000" | bc
}
[ -n "$other" ] && echo "other runner (no --lang): $(run "$other") ms a process"
echo "this runner (no --lang): $(run "$runner") ms a process"
# The languages of the table (src/lang/languages.tsv).
languages=$(awk '!/^#/ && NF { print $1 }' "$(dirname "$0")/../src/lang/languages.tsv")
for l in $languages; do echo "this runner --lang $l: $(run "$runner" --lang "$l") ms a process"; done
