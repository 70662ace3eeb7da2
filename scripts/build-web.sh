#!/usr/bin/env bash
# Builds the lesson's web page into OUT: index.html for a web server, its
# script and the program (LZMA-packed, the data files inside) in the page, with
# the files it fetches beside it (src/hosts/web/web_files.txt: its manifest,
# icons, LZMA-packed language packs, offline worker sw.js, lab_panel.js and
# lab.lzma.bin, the lab's panel and the code that draws its overlay, which it
# fetches when the lab opens, flight_hear.js, fetched when the flight sounds
# are first turned on, and key_help.js, when the key help is first asked for),
# the self-contained divebomb.html, and the teacher's page teacher.html (its
# own module, inside the file).
#   bash scripts/build-web.sh OUT [NATIVE_BUILD]
# NATIVE_BUILD: a native build folder whose tools make the fonts and data files
# (default: build-web/native, configured and built here).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 1 ]; then
  echo "usage: bash scripts/build-web.sh OUT [NATIVE_BUILD]" >&2
  exit 2
fi
mkdir -p "$1"
out="$(cd "$1" && pwd)"
mkdir -p "${2:-$root/build-web/native}"
native="$(cd "${2:-$root/build-web/native}" && pwd)"
wasm="$native/web-wasm"

# What it lacks, it installs: the native build's packages, then emscripten.
if ! command -v cmake >/dev/null || ! command -v ninja >/dev/null || ! command -v c++ >/dev/null \
   || ! [ -e /usr/share/consolefonts/alt-8x16.psf.gz ]; then
  bash "$root/scripts/install-deps.sh"
fi
closure="$root/scripts/closure/node_modules/.bin/google-closure-compiler"
if ! command -v emcc >/dev/null || ! command -v wasm-opt >/dev/null || ! command -v node >/dev/null \
   || ! command -v xz >/dev/null || ! [ -x "$closure" ]; then
  bash "$root/scripts/install-web-deps.sh"
fi
# Debian's emscripten runs its JS tools with the system's node modules.
export NODE_PATH=/usr/share/nodejs
# --closure 1 (cmake/web.cmake) runs the Closure compiler installed from npm.
export EM_CLOSURE_COMPILER="$closure"

if ! [ -f "$native/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$native" -G Ninja -DDIVEBOMB_WINDOW=OFF -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$native" --target divebomb_assets

emcmake cmake -S "$root" -B "$wasm" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DDIVEBOMB_NATIVE_DIR="$(cd "$native" && pwd)" >/dev/null
cmake --build "$wasm" --target divebomb_index divebomb_single divebomb_teacher
# The data files are inside the wasm, and the page carries it LZMA-packed: an
# older build's program beside the page goes.
rm -f "$out"/index.data "$out"/index.wasm "$out"/index.js "$out"/index.lzma.bin
cp "$wasm"/bin/lab.lzma.bin "$wasm"/bin/divebomb.html "$wasm"/bin/teacher.html \
   "$native"/icons/web/icon-192.png "$native"/icons/web/icon-512.png \
   "$out"/
# The lab panel's script, fetched when the panel opens, without its comments
# and indentation (divebomb.html has it inside, packed with the page's).
# Its texts in every language come first: the language packs do not carry them.
{ sed 's/^var DIVEBOMB_PAGE_TEXTS = /window.divebombLabTexts = /' "$native"/generated/lab_texts.js
  cat "$root"/src/hosts/web/lab_panel.js; } | sed '/^ *\/\//d; /^$/d; s/^ *//' >"$out"/lab_panel.js
# The flight sounds' script likewise, fetched when their switch is first turned
# on, its texts in every language first.
{ sed 's/^var DIVEBOMB_PAGE_TEXTS = /window.divebombHearTexts = /' "$native"/generated/flight_hear_texts.js
  cat "$root"/src/hosts/web/flight_hear.js; } | sed '/^ *\/\//d; /^$/d; s/^ *//' >"$out"/flight_hear.js
# The key help's, fetched when it is first asked for.
sed '/^ *\/\//d; /^$/d; s/^ *//' "$root"/src/hosts/web/key_help.js >"$out"/key_help.js
# The xAPI statements' script, fetched on an xAPI launch (?endpoint=) alone.
sed '/^ *\/\//d; /^$/d; s/^ *//' "$root"/src/hosts/web/lms_xapi.js >"$out"/lms_xapi.js
# The manifest and the worker travel without their spaces and comments.
python3 -c 'import json, sys; json.dump(json.load(open(sys.argv[1], encoding="utf-8")), sys.stdout, ensure_ascii=False, separators=(",", ":"))' \
  "$root"/src/hosts/web/manifest.webmanifest >"$out"/manifest.webmanifest
# index.html's language packs (lang-CODE.bin), made by the native build,
# LZMA-packed as the program.
rm -f "$out"/lang-*.bin
for p in "$native"/generated/packs/lang-*.bin; do
  cmake -DXZ=xz -DIN="$p" -DOUT="$out/$(basename "$p")" -DLC=1 -P "$root"/cmake/lzma_pack.cmake
done
# Only the page beside its files is installable and cached for offline use:
# divebomb.html, opened from disk, needs neither.
sed 's|<!--divebomb:manifest-->|<link rel="manifest" href="manifest.webmanifest">|' \
  "$wasm"/bin/index.html >"$out"/index.html
# The web build's list of files that pupils load (src/hosts/web/web_files.txt:
# a name, or a pattern with one *, and its kind a line): each is made above.
rows=$(sed '/^#/d; /^ *$/d' "$root"/src/hosts/web/web_files.txt)
made=()
while read -r name kind; do
  [ "$name" = sw.js ] && continue
  # shellcheck disable=SC2206  # the pattern's files, in the shell's order
  found=($(cd "$out" && compgen -G "$name" || true))
  [ ${#found[@]} -gt 0 ] || { echo "build-web.sh: $name of web_files.txt was not made" >&2; exit 1; }
  made+=("${found[@]}")
done <<<"$rows"
# The worker's cache is named by the build: a new build's files replace the old.
# Its lists, from the build's (bench/web_size.sh reads FILES from sw.js): the
# files it keeps when it installs, and those it keeps when they are first
# fetched (the language packs, the lab panel's script, ...).
files=$(awk '$2 == "cached" { printf "%s'"'"'%s'"'"'", n++ ? ", " : "", $1 }' <<<"$rows")
lazy=$(awk '$2 == "lazy" { print $1 }' <<<"$rows" | sed 's/\./\\./g; s/\*/[a-z0-9_-]+/g' | paste -sd'|')
version=$(cd "$out" && cat "${made[@]}" "$root"/src/hosts/web/sw.js | sha256sum | cut -c1-16)
sed "s/@VERSION@/$version/; s/@FILES@/$files/; s|@LAZY@|$(sed 's/[\\&|]/\\&/g' <<<"$lazy")|; /^ *\/\//d; /^\$/d; s/^ *//" \
  "$root"/src/hosts/web/sw.js >"$out"/sw.js
echo "web build in $out: index.html (with its language packs, sw.js, the manifest and icons), divebomb.html and teacher.html for the teacher"
