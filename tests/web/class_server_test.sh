#!/usr/bin/env bash
# The class server's browser test: the web build that web_test made (BUILD/web),
# divebomb-class serve on loopback, Chromium driven by playwright-core.
# usage: class_server_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
SRC=$1
BUILD=$2
CHROMIUM=${DIVEBOMB_CHROMIUM:-/usr/bin/chromium}
missing=()
[ -x "$CHROMIUM" ] || missing+=("$CHROMIUM (chromium)")
[ -d "$SRC/tests/web/node_modules/playwright-core" ] || missing+=("playwright-core (npm ci --prefix tests/web)")
[ -f "$BUILD/web/index.html" ] || missing+=("$BUILD/web (the web build of web_test)")
if [ ${#missing[@]} -gt 0 ]; then
  echo "FAIL: the class server's browser test cannot run; missing:"
  printf '  %s\n' "${missing[@]}"
  exit 1
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$SRC/tests/web" &&
  node class_server_test.js "$BUILD/bin/divebomb-class" "$BUILD/bin" "$BUILD/web" "$WORK"
