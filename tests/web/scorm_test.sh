#!/usr/bin/env bash
# The SCORM packages' browser test: packages of the web build that web_test
# made (BUILD/web), launched by scorm-again's run-time in Chromium.
# usage: scorm_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
SRC=$1
BUILD=$2
CHROMIUM=${DIVEBOMB_CHROMIUM:-/usr/bin/chromium}
missing=()
[ -x "$CHROMIUM" ] || missing+=("$CHROMIUM (chromium)")
for m in playwright-core scorm-again; do
  [ -d "$SRC/tests/web/node_modules/$m" ] || missing+=("$m (npm ci --prefix tests/web)")
done
[ -f "$BUILD/web/index.html" ] || missing+=("$BUILD/web (the web build of web_test)")
if [ ${#missing[@]} -gt 0 ]; then
  echo "FAIL: the SCORM browser test cannot run; missing:"
  printf '  %s\n' "${missing[@]}"
  exit 1
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$SRC/tests/web" &&
  node scorm_test.js "$BUILD/bin/divebomb-class" "$BUILD/bin" "$BUILD/web" "$WORK"
