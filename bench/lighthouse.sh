#!/usr/bin/env bash
# Lighthouse's accessibility, best-practices and performance scores of the web
# page (index.html) on its default phone emulation, served from OUT by a local
# static server, in Debian's Chromium; prints the scores and the audits that
# did not pass. Lighthouse comes from npm (bench/lighthouse, package-lock.json).
#   bash bench/lighthouse.sh OUT        (OUT: a folder made by scripts/build-web.sh)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$(cd "${1:?usage: bash bench/lighthouse.sh OUT}" && pwd)"
lh="$here/lighthouse/node_modules/.bin/lighthouse"
[ -x "$lh" ] || (cd "$here/lighthouse" && npm ci --no-audit --no-fund --loglevel=error)
export CHROME_PATH=${CHROME_PATH:-/usr/bin/chromium}

work=$(mktemp -d)
# shellcheck source=scripts/serve_folder.sh
source "$here/../scripts/serve_folder.sh"
SERVER_PID=""
trap '[ -n "$SERVER_PID" ] && kill "$SERVER_PID" 2>/dev/null; rm -rf "$work"' EXIT
serve_folder "$out" "$work/server.log" || { echo "lighthouse: the server did not start" >&2; exit 1; }
port=$PORT

flags="--headless=new --disable-background-networking --disable-component-update --disable-sync --no-first-run"
[ "$(id -u)" = 0 ] && flags="$flags --no-sandbox"
"$lh" "http://127.0.0.1:$port/index.html" --quiet --output=json --output-path="$work/report.json" \
  --only-categories=accessibility,best-practices,performance --chrome-flags="$flags"

[ -n "${LH_REPORT:-}" ] && cp "$work/report.json" "$LH_REPORT"
node -e '
const r = require(process.argv[1]);
for (const c of Object.values(r.categories)) console.log(`${c.title}: ${Math.round(c.score * 100)}`);
for (const a of Object.values(r.audits))
  if (a.score !== null && a.score < 1 && a.scoreDisplayMode !== "informative" && a.scoreDisplayMode !== "manual")
    console.log(`  not passed: ${a.id} (${a.score}) ${a.displayValue || ""}`);
const m = id => r.audits[id] ? r.audits[id].displayValue : "";
console.log(`first contentful paint ${m("first-contentful-paint")}, largest ${m("largest-contentful-paint")}, total blocking ${m("total-blocking-time")}`);
' "$work/report.json"
