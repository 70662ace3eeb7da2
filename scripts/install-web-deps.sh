#!/usr/bin/env bash
# Installs what the web page's build needs: Debian's emscripten and binaryen
# (and wabt, whose wasm-objdump lists a build's functions by size), xz-utils
# (the page's program and language packs travel LZMA-packed),
# and from npm the Closure compiler that emscripten's --closure 1 runs (into
# scripts/closure/node_modules, from its package-lock.json). With --test also
# what its browser test needs: Chromium and the playwright-core driver from npm
# (into tests/web/node_modules, from its package-lock.json).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
export DEBIAN_FRONTEND=noninteractive
packages="emscripten binaryen wabt xz-utils nodejs npm"
if [ "${1:-}" = "--test" ]; then packages="$packages chromium python3"; fi
missing=""
for p in $packages; do
  case $p in
    nodejs) command -v node >/dev/null && continue ;;  # a node of another source will do
    npm) command -v npm >/dev/null && continue ;;
  esac
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  $SUDO apt-get update -q
  # shellcheck disable=SC2086
  $SUDO apt-get install -y -q --no-install-recommends $missing
fi
if ! [ -x "$root/scripts/closure/node_modules/.bin/google-closure-compiler" ]; then
  (cd "$root/scripts/closure" && npm ci --no-audit --no-fund --loglevel=error)
fi
if [ "${1:-}" = "--test" ]; then
  (cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
fi
