#!/usr/bin/env bash
# Sizes of the web build: every file that a first visit of index.html fetches
# (in Russian; each language pack, which a visit in another language fetches
# too, and the load with the largest), and divebomb.html, raw and gzipped
# (gzip -9, as a web server sends them). A first visit fetches index.html, its
# scripts and the files named in them that they fetch (.wasm, .data, the
# packed program .lzma.bin), but for those fetched only when a feature is
# first used, which the worker's LAZY pattern names; the offline worker sw.js and the files of its list
# (as the build wrote it into sw.js); the manifest and the icon which the
# browser fetches to offer the page as an app. Each file counts once: the
# worker asks again for those the page fetched, which a current copy in the
# browser's cache answers as not modified. Targets: all that a first visit
# fetches, gzipped, 80 KB or less in every language (the load with the
# largest pack); divebomb.html, gzipped, 120 KB or less. Exits 1 when a target
# is missed. WEB_LOAD_LIMIT_KB (default: the 80 KB target) is the largest load
# that still exits 0: a load over the target but within that limit is
# reported as over the target.
#   bash bench/web_size.sh OUT        (OUT: a folder made by scripts/build-web.sh)
set -euo pipefail
out=${1:?usage: bash bench/web_size.sh OUT}
cd "$out"

# The files that the page fetches only when a feature is first used (the
# worker's LAZY pattern names them: a language pack, the lab's code, ...).
lazy='^$'
[ -f sw.js ] && lazy=$(sed -n 's|^var LAZY = /\(.*\)/;$|\1|p' sw.js)
loads=(index.html)
for js in $(grep -o '<script[^>]*src="[^"]*"' index.html | sed 's/.*src="\([^"]*\)"/\1/'); do
  loads+=("$js")
  for f in $(grep -o "[\"'][A-Za-z0-9_.-]*\.\(wasm\|data\|bin\)[\"']" "$js" | tr -d "\"'" | sort -u); do
    [ -f "$f" ] && ! grep -Eq "$lazy" <<<"$f" && loads+=("$f")
  done
done
if [ -f sw.js ]; then
  loads+=(sw.js)
  # var FILES = ['index.js', ...];
  list=$(sed -n "s/^var FILES = \[\(.*\)\];$/\1/p" sw.js | tr -d "' " | tr , ' ')
  [ -n "$list" ] || { echo "sw.js: no list of files (var FILES = [...];)" >&2; exit 2; }
  for f in $list; do
    [ -f "$f" ] || { echo "sw.js lists $f, which is not in $out" >&2; exit 2; }
    loads+=("$f")
  done
fi
if grep -q 'rel="manifest"' index.html; then
  loads+=(manifest.webmanifest)
  # The icon that Chrome fetches on a visit to offer the page as an app: the
  # smallest of 144 px or more (the others come when the app is installed).
  loads+=($(python3 -c '
import json, sys
icons = json.load(open(sys.argv[1], encoding="utf-8")).get("icons", [])
side = lambda i: max(int(s.split("x")[0]) for s in i.get("sizes", "0x0").split())
fit = sorted((i for i in icons if side(i) >= 144), key=side) or sorted(icons, key=side, reverse=True)
print(fit[0]["src"] if fit else "")' manifest.webmanifest))
fi
# Each file once, in the order first fetched.
mapfile -t loads < <(printf '%s\n' "${loads[@]}" | awk '!seen[$0]++')

kb() { awk -v b="$1" 'BEGIN { printf "%.1f KB", b / 1024 }'; }
row() { printf '%-16s %10s %12s\n' "$1" "$2" "$3"; }
row file raw gzipped
total_raw=0 total_gz=0
for f in "${loads[@]}"; do
  raw=$(wc -c <"$f")
  gz=$(gzip -9c "$f" | wc -c)
  total_raw=$((total_raw + raw))
  total_gz=$((total_gz + gz))
  row "$f" "$(kb "$raw")" "$(kb "$gz")"
done
row "first visit" "$(kb $total_raw)" "$(kb $total_gz)"
# A language other than Russian fetches its pack as well (lang-CODE.bin).
largest_gz=0 largest=""
for f in lang-*.bin; do
  [ -f "$f" ] || continue
  gz=$(gzip -9c "$f" | wc -c)
  row "$f" "$(kb "$(wc -c <"$f")")" "$(kb "$gz")"
  if [ "$gz" -gt "$largest_gz" ]; then largest_gz=$gz largest=$f; fi
done
[ -n "$largest" ] && row "with $largest" "" "$(kb $((total_gz + largest_gz)))"
single_raw=$(wc -c <divebomb.html)
single_gz=$(gzip -9c divebomb.html | wc -c)
row divebomb.html "$(kb "$single_raw")" "$(kb "$single_gz")"

status=0
# The budget holds for a visit in any language: the load with the largest pack.
worst_gz=$((total_gz + largest_gz))
worst="all that a first visit fetches${largest:+ (with $largest)}"
limit_kb=${WEB_LOAD_LIMIT_KB:-80}
if [ "$worst_gz" -le $((80 * 1024)) ]; then
  echo "ok: $worst is $(kb $worst_gz) gzipped (target 80 KB)"
elif [ "$worst_gz" -le $((limit_kb * 1024)) ]; then
  echo "OVER TARGET: $worst is $(kb $worst_gz) gzipped (target 80 KB; within the limit of $limit_kb KB)"
else
  echo "OVER: $worst is $(kb $worst_gz) gzipped (target 80 KB${WEB_LOAD_LIMIT_KB:+, limit $limit_kb KB})"
  status=1
fi
if [ "$single_gz" -le $((120 * 1024)) ]; then
  echo "ok: divebomb.html is $(kb "$single_gz") gzipped (target 120 KB)"
else
  echo "OVER: divebomb.html is $(kb "$single_gz") gzipped (target 120 KB)"
  status=1
fi
exit $status
