#!/usr/bin/env bash
# Builds the Debian package in BUILD_DIR (default: build) with cpack and runs
# lintian on it; fails on lintian's errors and warnings. Information tags are
# shown as well.
# usage: scripts/lint-deb.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
command -v lintian >/dev/null || { echo "lintian is not installed (scripts/install-deps.sh installs it)"; exit 1; }
[ -f "$BUILD/CMakeCache.txt" ] || cmake -S . -B "$BUILD" -G Ninja
cmake --build "$BUILD"
rm -f "$BUILD"/package/divebomb_*.deb
(cd "$BUILD" && cpack -G DEB)
DEB=$(ls "$BUILD"/package/divebomb_*.deb)
echo "== dpkg-deb --field $DEB"
dpkg-deb --field "$DEB" Package Version Architecture Depends Section Installed-Size
echo "== lintian $DEB"
# --fail-on error,warning: information and pedantic tags are reported, not fatal.
lintian --fail-on error,warning --display-info --pedantic "$DEB"
echo "lintian: no errors or warnings"
