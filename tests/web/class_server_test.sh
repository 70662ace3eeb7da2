#!/usr/bin/env bash
# The class tool's browser tests: the web build that web_test made (BUILD/web),
# divebomb-class serve on loopback or its SCORM packages, Chromium driven by
# playwright-core.
# usage: class_server_test.sh SOURCE_DIR BUILD_DIR [SCRIPT]
# SCRIPT: the test's script in tests/web (default class_server_test.js).
set -uo pipefail
SRC=$1
BUILD=$2
SCRIPT=${3:-class_server_test.js}
CHROMIUM=${DIVEBOMB_CHROMIUM:-/usr/bin/chromium}
missing=()
[ -x "$CHROMIUM" ] || missing+=("$CHROMIUM (chromium)")
for m in playwright-core scorm-again; do
  [ -d "$SRC/tests/web/node_modules/$m" ] || missing+=("$m (npm ci --prefix tests/web)")
done
[ -f "$BUILD/web/index.html" ] || missing+=("$BUILD/web (the web build of web_test)")
if [ ${#missing[@]} -gt 0 ]; then
  echo "FAIL: the browser test $SCRIPT cannot run; missing:"
  printf '  %s\n' "${missing[@]}"
  exit 1
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$SRC/tests/web" &&
  node "$SCRIPT" "$BUILD/bin/divebomb-class" "$BUILD/bin" "$BUILD/web" "$WORK"
