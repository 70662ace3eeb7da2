#!/usr/bin/env bash
# The page's LZMA decoder under node against xz, on made-up inputs, the
# language packs of this native build and, once the web page is built here
# (web_test builds it), its program index-parts.wasm (index.html carries it packed).
# usage: lzma_decode_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
SRC=$1
BUILD=$2
missing=()
command -v node >/dev/null 2>&1 || missing+=("node (nodejs)")
command -v xz >/dev/null 2>&1 || missing+=("xz (xz-utils)")
if [ ${#missing[@]} -gt 0 ]; then
  echo "FAIL: the decoder's test cannot run; missing: ${missing[*]}"
  echo "install them with: bash scripts/install-web-deps.sh"
  exit 1
fi
files=("$BUILD"/generated/packs/lang-*.bin)
wasm="$BUILD/web-wasm/bin/index-parts.wasm"
if [ -f "$wasm" ]; then
  files+=("$wasm")
else
  echo "note: no web build in $BUILD (ctest -R web_test makes one): index-parts.wasm is not among the inputs"
fi
exec node "$SRC/tests/web/lzma_decode_test.js" "$SRC/src/hosts/web/lzma_decode.js" "${files[@]}"
