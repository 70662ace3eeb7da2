#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends \
  build-essential cmake ninja-build pkg-config \
  libsdl2-dev libpng-dev zlib1g-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  console-data gettext \
  xvfb xauth xdotool x11-apps openbox imagemagick sox netpbm libx11-dev time \
  libgl1-mesa-dri libglx-mesa0 \
  clang libclang-rt-14-dev \
  lintian file desktop-file-utils appstream man-db \
  libqrencode-dev zbar-tools nlohmann-json3-dev poppler-utils libcpp-httplib-dev libsqlite3-dev \
  libspeechd-dev libdbus-1-dev python3 python3-gi dbus-daemon
