#!/usr/bin/env bash
# Long fuzzing: every target (or those named) at once, each on JOBS worker
# processes, for SECONDS; then each working corpus is merged into the
# committed seeds, and the executions and any findings are printed.
#   scripts/fuzz-long.sh SECONDS [JOBS] [BUILD_DIR] [TARGET...]
#   (default 2 jobs a target, build-fuzz, every target: pcx sprite keys)
# e.g. four hours on two cores each:  scripts/fuzz-long.sh 14400 2
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:?usage: scripts/fuzz-long.sh SECONDS [JOBS] [BUILD_DIR] [TARGET...]}"
jobs="${2:-2}"
build="${3:-build-fuzz}"
shift $(($# > 3 ? 3 : $#))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(pcx sprite keys)

source scripts/fuzz-options.sh
fuzz_build "$build" "${targets[@]}"
logs="$build/fuzz-logs"
mkdir -p "$logs"
pids=()
for t in "${targets[@]}"; do
  work="$build/fuzz-corpus/$t"
  findings="$build/fuzz-findings/$t"
  mkdir -p "$work" "$findings" "fuzz/corpus/$t"
  # shellcheck disable=SC2046
  "$build/bin/${t}_fuzz" -fork="$jobs" -ignore_crashes=1 -max_total_time="$seconds" \
    $(fuzz_options "$t") -artifact_prefix="$findings/" "$work" "fuzz/corpus/$t" \
    >"$logs/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done

for t in "${targets[@]}"; do
  # shellcheck disable=SC2046
  "$build/bin/${t}_fuzz" -merge=1 $(fuzz_options "$t") "fuzz/corpus/$t" "$build/fuzz-corpus/$t" \
    >"$logs/$t.merge.log" 2>&1 || status=1
  execs=$(grep -oE '^#[0-9]+' "$logs/$t.log" | tail -1 | tr -d '#')
  found=$(find "$build/fuzz-findings/$t" -type f | wc -l)
  echo "$t: ${execs:-0} executions, $found findings (log: $logs/$t.log)"
  [ "$found" -eq 0 ] || status=1
done
exit "$status"
