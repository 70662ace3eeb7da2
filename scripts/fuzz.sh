#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the address and undefined-
# behaviour sanitizers, and runs each for a bounded time on a working copy of
# its corpus (the committed seeds stay as they are).
#   scripts/fuzz.sh [SECONDS] [BUILD_DIR] [TARGET...]
#   (default 60 s each, build-fuzz, every target: pcx sprite keys)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build="${2:-build-fuzz}"
shift $(($# > 2 ? 2 : $#))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(pcx sprite keys)

source scripts/fuzz-options.sh
fuzz_build "$build" "${targets[@]}"
for t in "${targets[@]}"; do
  work="$build/fuzz-corpus/$t"
  mkdir -p "$work" "fuzz/corpus/$t"
  echo "== $t: $seconds s"
  # shellcheck disable=SC2046
  "$build/bin/${t}_fuzz" -max_total_time="$seconds" $(fuzz_options "$t") -print_final_stats=1 \
    "$work" "fuzz/corpus/$t"
done
