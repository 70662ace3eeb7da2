#!/usr/bin/env bash
# Sizes of the web build: every file that index.html loads (in Russian; each
# language pack, which a visit in another language loads too, and the load with
# the largest), and divebomb.html, raw and gzipped (gzip -9, as a web server
# sends them). Targets: all that index.html loads, gzipped, 80 KB or less in
# every language (the load with the largest pack); divebomb.html, gzipped,
# 120 KB or less. Exits 1 when a target is missed. WEB_LOAD_LIMIT_KB (default:
# the 80 KB target) is the largest load that still exits 0: a load over the
# target but within that limit is reported as over the target.
#   bash bench/web_size.sh OUT        (OUT: a folder made by scripts/build-web.sh)
set -euo pipefail
out=${1:?usage: bash bench/web_size.sh OUT}
cd "$out"

# What index.html loads: its scripts, and the files named in them that they
# fetch (.wasm, .data, the packed program .lzma.bin) and that are there.
loads=(index.html)
[ -f sw.js ] && loads+=(sw.js manifest.webmanifest)
for js in $(grep -o '<script[^>]*src="[^"]*"' index.html | sed 's/.*src="\([^"]*\)"/\1/'); do
  loads+=("$js")
  for f in $(grep -o "[\"'][A-Za-z0-9_.-]*\.\(wasm\|data\|bin\)[\"']" "$js" | tr -d "\"'" | sort -u); do
    [ -f "$f" ] && loads+=("$f")
  done
done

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
row "index.html load" "$(kb $total_raw)" "$(kb $total_gz)"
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
worst="all that index.html loads${largest:+ (with $largest)}"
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
