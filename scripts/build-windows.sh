#!/usr/bin/env bash
# The Windows build from a fresh clone, in one command: SDL2, libpng and zlib
# from Debian's sources (scripts/windows-libs.sh), the programs cross-compiled
# with mingw-w64 (cmake/mingw-w64-x86_64.cmake), then the portable zip and the
# NSIS installer in build-windows/.
# Usage: scripts/build-windows.sh [FOLDER]   (default build-windows)
# Needs the packages of scripts/install-windows-deps.sh.
set -euo pipefail
src_dir=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$src_dir/build-windows}" && cd "${1:-$src_dir/build-windows}" && pwd)
jobs=${DIVEBOMB_JOBS:-$(nproc)}
[ "$jobs" -gt 6 ] && jobs=6
export DIVEBOMB_JOBS=$jobs

bash "$src_dir/scripts/windows-libs.sh" "$out/libs"
build=$out/build
cmake -S "$src_dir" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$src_dir/cmake/mingw-w64-x86_64.cmake" \
  -DDIVEBOMB_WINDOWS_PREFIX="$out/libs/prefix"
cmake --build "$build" -j"$jobs"

version=$(sed -n 's/^project(divebomb VERSION \([0-9.]*\).*/\1/p' "$src_dir/CMakeLists.txt")
name=divebomb-$version-windows-x64
stage=$out/stage/$name
rm -rf "$out/stage"
cmake --install "$build" --prefix "$stage" --strip

# The portable zip: one folder, unpacked and run where it lies.
zip_file=$out/$name.zip
rm -f "$zip_file"
(cd "$out/stage" && zip -q -9 -X -r "$zip_file" "$name")

# The installer: a File line for each staged file, and its Delete line.
files=$out/stage/files.nsh
unfiles=$out/stage/unfiles.nsh
: >"$files"
: >"$unfiles"
for f in "$stage"/*; do
  base=${f##*/}
  echo "  File \"$f\"" >>"$files"
  echo "  Delete \"\$INSTDIR\\$base\"" >>"$unfiles"
done
setup=$out/divebomb-$version-setup-x64.exe
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" -DUNFILES="$unfiles" \
  -DOUTFILE="$setup" "$src_dir/packaging/windows/divebomb.nsi"
echo "build-windows: $(stat -c %s "$zip_file") bytes $zip_file"
echo "build-windows: $(stat -c %s "$setup") bytes $setup"
