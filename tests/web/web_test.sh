#!/usr/bin/env bash
# The browser test: builds the web page with emscripten (the tools and the
# headless runner come from this native build), then drives it in Chromium
# against the headless runner's shots. Skipped (code 77) when emscripten,
# Chromium or the npm driver are missing; CI installs all three.
# usage: web_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
SRC=$1
BUILD=$2
CHROMIUM=${DIVEBOMB_CHROMIUM:-/usr/bin/chromium}

skip() { echo "skipped: $*"; exit 77; }
command -v emcc >/dev/null 2>&1 || skip "emcc is not installed (emscripten)"
command -v wasm-opt >/dev/null 2>&1 || skip "wasm-opt is not installed (binaryen)"
command -v node >/dev/null 2>&1 || skip "node is not installed"
[ -x "$CHROMIUM" ] || skip "$CHROMIUM is not installed (chromium)"
[ -d "$SRC/tests/web/node_modules/playwright-core" ] ||
  skip "playwright-core is not installed (npm ci --prefix tests/web)"

OUT="$BUILD/web"
if ! bash "$SRC/scripts/build-web.sh" "$OUT" "$BUILD" >"$BUILD/web-build.log" 2>&1; then
  echo "FAIL: the web build failed:"
  tail -30 "$BUILD/web-build.log"
  exit 1
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$SRC/tests/web" &&
  node web_test.js "$OUT" "$BUILD/bin/divebomb-headless" "$BUILD/bin" "$WORK"
