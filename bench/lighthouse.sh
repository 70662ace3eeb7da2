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
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out" >"$work/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.1
done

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
