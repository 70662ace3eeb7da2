#!/usr/bin/env bash
# The web page's first frame on Chrome DevTools' "Slow 4G" with the CPU slowed
# 4x: index.html against divebomb.html, in Russian and German, RUNS cold visits
# each (default 5), through bench/web_load.js with Debian's Chromium and
# playwright-core from npm (bench/web_idle's, package-lock.json).
#   bash bench/web_load.sh OUT [RUNS]      (OUT: a folder made by scripts/build-web.sh)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out=${1:?usage: bash bench/web_load.sh OUT [RUNS]}
[ -f "$out/index.html" ] || { echo "web_load: no page in $out (bash scripts/build-web.sh $out)" >&2; exit 1; }
[ -d "$root/bench/web_idle/node_modules/playwright-core" ] ||
  (cd "$root/bench/web_idle" && npm ci --no-audit --no-fund --loglevel=error)
NODE_PATH="$root/bench/web_idle/node_modules" exec node "$root/bench/web_load.js" "$out" "${2:-5}"
