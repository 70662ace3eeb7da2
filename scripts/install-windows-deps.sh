#!/usr/bin/env bash
# Installs what the Windows build and its tests under Wine need: Debian's
# mingw-w64 cross compiler (POSIX threads), Wine, NSIS, zip, and the source
# lines (deb-src) that scripts/windows-libs.sh fetches SDL2, libpng and zlib by.
set -euo pipefail
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
export DEBIAN_FRONTEND=noninteractive
sources=/etc/apt/sources.list.d/divebomb-windows-src.sources
if ! grep -rqs "^Types:.*deb-src" /etc/apt/sources.list.d/ && ! grep -qs "^deb-src" /etc/apt/sources.list; then
  $SUDO tee "$sources" >/dev/null <<'LIST'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
LIST
fi
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends \
  g++-mingw-w64-x86-64-posix dpkg-dev \
  wine64 nsis zip unzip \
  libgtest-dev nlohmann-json3-dev console-data gettext python3 \
  xvfb xauth xdotool imagemagick
