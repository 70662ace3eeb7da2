#!/usr/bin/env bash
# The Windows build's tests under Wine (after scripts/build-windows.sh): the
# unit and golden tests through ctest (the toolchain's emulator is Wine), the
# installer (silent install, the runner from the installed folder, silent
# uninstall leaving nothing), and the window under Xvfb: the keys of a hit and
# its screenshot against the Linux headless runner's shot of the same keys.
# Usage: scripts/windows-tests.sh [FOLDER [LINUX_BUILD]]
#   (defaults build-windows and build: the Linux build's runner gives the
#   pictures to compare with)
set -uo pipefail
src_dir=$(cd "$(dirname "$0")/.." && pwd)
out=$(cd "${1:-$src_dir/build-windows}" && pwd)
linux_headless=$(cd "${2:-$src_dir/build}" && pwd)/bin/divebomb-headless
[ -x "$linux_headless" ] || { echo "FAIL: no Linux runner $linux_headless to compare with"; exit 1; }
wine_run=$src_dir/scripts/wine-run
# A prefix of this run's own: the installer's files are looked for in it alone.
export WINEPREFIX=$out/wine-prefix
rm -rf "$WINEPREFIX"
failures=0
pass() { echo "ok: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

ctest --test-dir "$out/build" --output-on-failure -j"${DIVEBOMB_JOBS:-4}" ||
  fail "ctest under Wine"

# The attempt log at a Windows path, appended to by eight lessons at once:
# every flight's line arrives whole, and the teacher's tool sums them up.
logs=$WINEPREFIX/drive_c/logs
mkdir -p "$logs"
bin=$out/build/bin
for w in 1 2 3 4 5 6 7 8; do
  "$wine_run" "$bin/divebomb-headless.exe" --data "$bin" --log 'C:\logs\class.jsonl' --keys "Space Down Down Enter \
type:4800 Enter wait:15000 Space Enter type:3000 Enter wait:15000 Space Esc" --variant 1 >/dev/null &
done
wait
whole=$(grep -c '^{"time":"20.*"variant":1,.*"outcome":"\(hit\|miss\)".*}$' "$logs/class.jsonl")
[ "$(wc -l <"$logs/class.jsonl")" = 16 ] && [ "$whole" = 16 ] &&
  pass "eight lessons appended 16 whole lines to C:\logs\class.jsonl" ||
  fail "the shared log has $(wc -l <"$logs/class.jsonl") lines, $whole whole: $(head -c 600 "$logs/class.jsonl")"
"$wine_run" "$bin/divebomb-class.exe" summary --csv 'C:\logs\class.jsonl' >"$logs/summary.csv"
grep -q "^1,5400,290,35,16,8,1,4800," "$logs/summary.csv" && pass "the teacher's summary counts 16 attempts, 8 hits" ||
  fail "the summary: $(cat "$logs/summary.csv")"

version=$(sed -n 's/^project(divebomb VERSION \([0-9.]*\).*/\1/p' "$src_dir/CMakeLists.txt")
setup=$out/divebomb-$version-setup-x64.exe
drive_c=$WINEPREFIX/drive_c
before=$(cd "$drive_c" && find . -type f | sort)
"$wine_run" "$setup" /S
/usr/lib/wine/wineserver -w
installed="$drive_c/Program Files/divebomb"
[ -x "$installed/divebomb.exe" ] && [ -f "$installed/physics.pcx" ] && [ -f "$installed/THIRD-PARTY-NOTICES.txt" ] &&
  pass "silent install into Program Files" || fail "silent install: $(ls "$installed" 2>&1)"
lnk=$(find "$drive_c" -name divebomb.lnk | head -1)
[ -n "$lnk" ] && pass "Start-menu entry ${lnk#$drive_c}" || fail "no Start-menu entry"
# From another folder: the data files are found beside the program.
keys="Space Down Down Down Enter wait:12000 shot:hit Space Esc"
(cd / && "$wine_run" "$installed/divebomb-headless.exe" --out 'C:\shots' --keys "$keys" >/dev/null)
rm -rf "$out/linux-shots"
"$linux_headless" --data "${linux_headless%/*}" --out "$out/linux-shots" --keys "$keys" >/dev/null
cmp -s "$drive_c/shots/hit.png" "$out/linux-shots/hit.png" &&
  pass "the installed runner's shot of the hit equals the Linux runner's, byte for byte" ||
  fail "the installed runner's shot differs from Linux's"
rm -rf "$drive_c/shots"
"$wine_run" "$installed/uninstall.exe" /S
/usr/lib/wine/wineserver -w
after=$(cd "$drive_c" && find . -type f | sort)
left=$(comm -13 <(echo "$before") <(echo "$after") | grep -iv "^./windows/\|^./users/[^/]*/Temp/\|^./ProgramData/Microsoft/Windows/Start Menu/Programs/Startup" )
[ ! -e "$installed" ] && [ -z "$left" ] && pass "silent uninstall leaves no file" ||
  fail "after the uninstall: $(ls "$installed" 2>&1); new files: $left"

bash "$src_dir/tests/wine_window_test.sh" "$out/build/bin" "$linux_headless" || fail "the window under Wine"

echo "windows-tests: $failures failure(s)"
[ "$failures" -eq 0 ]
