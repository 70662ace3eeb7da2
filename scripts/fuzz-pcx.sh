#!/usr/bin/env bash
# Builds the PCX decoder's libFuzzer target with clang and the address and
# undefined-behaviour sanitizers, and runs it for a bounded time on a copy of
# the seed corpus.
#   scripts/fuzz-pcx.sh [SECONDS] [BUILD_DIR]     (default 60, build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build="${2:-build-fuzz}"

CXX=clang++ cmake -S . -B "$build" -G Ninja -DDIVEBOMB_FUZZ=ON -DDIVEBOMB_WINDOW=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target pcx_fuzz

# New inputs go to a working corpus in the build folder; the committed seeds
# stay as they are.
work="$build/fuzz-corpus/pcx"
mkdir -p "$work"
"$build/bin/pcx_fuzz" -max_total_time="$seconds" -max_len=70000 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 "$work" fuzz/corpus/pcx
