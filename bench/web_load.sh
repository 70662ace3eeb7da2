#!/usr/bin/env bash
# The web page's first frame on Chrome DevTools' "Slow 4G" with the CPU slowed
# 4x: index.html against divebomb.html, RUNS cold visits each (default 5),
# through bench/web_load.js with the browser test's playwright-core and
# Debian's Chromium (bash scripts/install-web-deps.sh --test installs both).
#   bash bench/web_load.sh OUT [RUNS]      (OUT: a folder made by scripts/build-web.sh)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out=${1:?usage: bash bench/web_load.sh OUT [RUNS]}
[ -d "$root/tests/web/node_modules/playwright-core" ] ||
  { echo "playwright-core is missing: bash scripts/install-web-deps.sh --test" >&2; exit 1; }
NODE_PATH="$root/tests/web/node_modules" exec node "$root/bench/web_load.js" "$out" "${2:-5}"
