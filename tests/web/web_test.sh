#!/usr/bin/env bash
# The browser test: builds the web page with emscripten (the tools and the
# headless runner come from this native build), then drives it in Chromium
# against the headless runner's shots. Fails, naming what is missing, when
# emscripten, Chromium or the npm packages are not installed:
# bash scripts/install-web-deps.sh --test installs them.
# usage: web_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
SRC=$1
BUILD=$2
CHROMIUM=${DIVEBOMB_CHROMIUM:-/usr/bin/chromium}

missing=()
command -v emcc >/dev/null 2>&1 || missing+=("emcc (Debian package emscripten)")
command -v wasm-opt >/dev/null 2>&1 || missing+=("wasm-opt (binaryen)")
command -v node >/dev/null 2>&1 || missing+=("node (nodejs)")
[ -x "$CHROMIUM" ] || missing+=("$CHROMIUM (chromium)")
for m in playwright-core axe-core @learninglocker/xapi-validation; do
  [ -d "$SRC/tests/web/node_modules/$m" ] || missing+=("$m (npm ci --prefix tests/web)")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "FAIL: the browser test cannot run; missing:"
  printf '  %s\n' "${missing[@]}"
  echo "install them with: bash scripts/install-web-deps.sh --test"
  exit 1
fi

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
