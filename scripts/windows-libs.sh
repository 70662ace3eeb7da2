#!/usr/bin/env bash
# Builds zlib, libpng and SDL2 for 64-bit Windows, static, from Debian's own
# source packages: apt-get source checks each file against the signed Sources
# index of the release (and dpkg-source the .dsc), nothing prebuilt is taken.
# Usage: scripts/windows-libs.sh [FOLDER]   (default build-windows/libs)
# Needs the deb-src lines and packages of scripts/install-windows-deps.sh.
set -euo pipefail
src_dir=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$src_dir/build-windows/libs}" && cd "${1:-$src_dir/build-windows/libs}" && pwd)
prefix=$out/prefix
toolchain=$src_dir/cmake/mingw-w64-x86_64.cmake
host=x86_64-w64-mingw32
# The versions of Debian 12 (bookworm) with its security updates.
packages=(zlib=1:1.2.13.dfsg-1+deb12u1 libpng1.6=1.6.39-2+deb12u6 libsdl2=2.26.5+dfsg-1)
stamp=$prefix/.built-${packages[*]// /_}
stamp=${stamp//:/_}
if [ -f "$stamp" ]; then echo "windows-libs: ${packages[*]} built already in $prefix"; exit 0; fi
jobs=${DIVEBOMB_JOBS:-$(nproc)}
[ "$jobs" -gt 6 ] && jobs=6

rm -rf "$out/src" "$prefix"
mkdir -p "$out/src" "$prefix"
cd "$out/src"
for p in "${packages[@]}"; do
  # Unsandboxed as root: the folder is the build's, not _apt's.
  apt-get source -q -o APT::Sandbox::User=root "$p"
done

# zlib: the static library of its own configure script.
cd "$out/src"/zlib-1.2.13*/
CHOST=$host CC=$host-gcc-posix AR=$host-ar RANLIB=$host-ranlib ./configure --static --prefix="$prefix"
make -j"$jobs" libz.a
make install-libs install-headers 2>/dev/null || make install

cmake_lib() {
  cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DDIVEBOMB_WINDOWS_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CROSSCOMPILING_EMULATOR= "$@"
  cmake --build build-windows -j"$jobs"
  cmake --install build-windows
}
# libpng: the static library only, with the zlib above.
cd "$out/src"/libpng1.6-1.6.39/
cmake_lib -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
# SDL2: static, without its tests.
cd "$out/src"/libsdl2-2.26.5+dfsg/
cmake_lib -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=OFF
# Their licences, for the programs' third-party notices.
mkdir -p "$prefix/share/licenses"
cp "$out/src"/zlib-1.2.13*/debian/copyright "$prefix/share/licenses/zlib.txt"
cp "$out/src"/libpng1.6-1.6.39/LICENSE "$prefix/share/licenses/libpng.txt"
cp "$out/src"/libsdl2-2.26.5+dfsg/LICENSE.txt "$prefix/share/licenses/SDL2.txt"
touch "$stamp"
echo "windows-libs: built ${packages[*]} into $prefix"
