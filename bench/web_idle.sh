#!/usr/bin/env bash
# CPU time of the web page in Chromium on each screen where the lesson waits or
# animates (bench/web_idle.js): the page served from WEB_OUT by a local server,
# a fresh headless Chromium per screen with all its processes pinned to one
# core, SECONDS each after SETTLE seconds; "bare" is Chromium's floor, a page
# with a canvas alone (bench/bare_page.html, served beside the lesson's files).
# Compare with bench/idle_cpu.sh.
# THREADS=1 also prints the processor time of each thread.
# usage: bench/web_idle.sh [WEB_OUT] [SECONDS] [SCREEN...]
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
WEB=${1:-build/web}
SECONDS_EACH=${2:-10}
shift $(($# < 2 ? $# : 2))
SETTLE=${SETTLE:-2}
CORE=${CORE:-$(($(nproc) - 1))}
ORDER=(bare bare_closing bare_title bare_answer bare_menu closing explanation_b title answer explanation menu)
[ $# -gt 0 ] && ORDER=("$@")
[ -f "$WEB/index.html" ] || { echo "web_idle: no page in $WEB (bash scripts/build-web.sh $WEB)" >&2; exit 1; }
# playwright-core from npm (bench/web_idle, package-lock.json).
[ -d "$ROOT/bench/web_idle/node_modules/playwright-core" ] ||
  (cd "$ROOT/bench/web_idle" && npm ci --no-audit --no-fund --loglevel=error)

LOG=$(mktemp)
SITE=$(mktemp -d)
ln -s "$(cd "$WEB" && pwd)"/* "$SITE"/
ln -s "$ROOT/bench/bare_page.html" "$SITE/bare.html"
# shellcheck source=scripts/serve_folder.sh
source "$ROOT/scripts/serve_folder.sh"
SERVER_PID=""
trap '[ -n "$SERVER_PID" ] && kill "$SERVER_PID" 2>/dev/null; wait 2>/dev/null; rm -rf "$LOG" "$SITE"' EXIT
serve_folder "$SITE" "$LOG" || { echo "web_idle: the server did not start" >&2; exit 1; }

NODE_PATH="$ROOT/bench/web_idle/node_modules" node "$ROOT/bench/web_idle.js" \
  "http://127.0.0.1:$PORT" "$SECONDS_EACH" "$SETTLE" "$CORE" "${ORDER[@]}"
