#!/usr/bin/env bash
# The Windows window under Wine on a virtual X server: it opens at twice the
# screen's size, the keys "Space Down Down Enter 3295 Enter" fly the bomb to
# a hit, and both the window's picture and its own screenshot (Ctrl+F5, into
# the Pictures folder) equal the Linux headless runner's shot of those keys,
# but for the clouds, placed at random, and the explosion's cycling colour
# (tests/flight_picture_diff.py).
# usage: wine_window_test.sh BUILD_BIN LINUX_HEADLESS   (WINEPREFIX may be set)
set -uo pipefail
BIN=$1
HEADLESS=$2
DATA=$BIN
CLOSER=""
WINE_RUN=$(cd "$(dirname "$0")/.." && pwd)/scripts/wine-run
source "$(dirname "$0")/window_session.sh"

keys="Space Down Down Enter type:3295 Enter"
"$HEADLESS" --data "$DATA" --out "$TMP/hl" --keys "$keys wait:40000 shot:hit Space Esc" >/dev/null ||
  { echo "FAIL: divebomb-headless"; exit 1; }

start_xvfb
export SDL_AUDIODRIVER=dummy
# Wine's own windows are no part of the test: its first run in a prefix is done before.
"$WINE_RUN" cmd /c exit 0
"$WINE_RUN" "$BIN/divebomb.exe" >"$TMP/app.out" 2>"$TMP/app.err" &
APP_PID=$!
WID=""
for _ in $(seq 200); do
  WID=$(xdotool search --onlyvisible --class divebomb 2>/dev/null | head -1)
  [ -n "$WID" ] && break
  sleep 0.1
done
if [ -z "$WID" ]; then
  fail "no window from divebomb.exe"; cat "$TMP/app.err"
  exit 1
fi
timeout 5 xdotool windowfocus --sync "$WID" 2>/dev/null || timeout 5 xdotool windowfocus "$WID"
g=$(geometry)
[ "$g" = "1280x960" ] && pass "the window opens at 2x: $g" || fail "the window is $g, not 1280x960"
sleep 1
timeout 5 xdotool key --window "$WID" space
sleep 0.5
timeout 5 xdotool key --window "$WID" Down Down Return
sleep 0.5
timeout 5 xdotool type --window "$WID" 3295
timeout 5 xdotool key --window "$WID" Return
DIFF="python3 $(dirname "$0")/flight_picture_diff.py"
convert "$TMP/hl/hit.png" "rgb:$TMP/want.rgb"
# The flight runs in real time: up to a minute for its last picture.
hit=1
for _ in $(seq 240); do
  if timeout 5 import -window "$WID" "$TMP/last_hit.png" 2>/dev/null &&
    convert "$TMP/last_hit.png" -sample 640x480! "rgb:$TMP/got.rgb" &&
    [ "$($DIFF "$TMP/got.rgb" "$TMP/want.rgb")" = 0 ]; then
    hit=0
    break
  fi
  sleep 0.25
done
if [ $hit -eq 0 ]; then
  pass "after \"$keys\" the window shows the hit as the Linux runner's shot"
else
  fail "the window's picture differs from the Linux runner's hit (see $TMP/last_hit.png)"
  cp "$TMP/last_hit.png" "${DIVEBOMB_WINDOW_TEST_KEEP:-/dev/null}" 2>/dev/null
fi

# Ctrl+F5: the screenshot in the user's Pictures folder (a link of Wine's to $HOME's, or its own).
pictures=$(find -L "$WINEPREFIX/drive_c/users" -maxdepth 2 -iname Pictures | head -1)
find -L "$pictures" -maxdepth 1 -name 'divebomb-*.png' -delete 2>/dev/null
timeout 5 xdotool key --window "$WID" ctrl+F5
shot=""
for _ in $(seq 50); do
  shot=$(find -L "$pictures" -maxdepth 1 -name 'divebomb-*.png' 2>/dev/null | head -1)
  [ -n "$shot" ] && break
  sleep 0.1
done
if [ -n "$shot" ]; then
  convert "$shot" "rgb:$TMP/shot.rgb"
  ae=$($DIFF "$TMP/shot.rgb" "$TMP/want.rgb")
  [ "$ae" = "0" ] && pass "Ctrl+F5 wrote ${shot#$WINEPREFIX/drive_c/}, the Linux runner's picture" ||
    fail "the screenshot differs from the Linux runner's in $ae pixels"
  rm -f "$shot"
else
  fail "Ctrl+F5 wrote no screenshot into $pictures"
fi
timeout 5 xdotool key --window "$WID" space
sleep 0.5
timeout 5 xdotool key --window "$WID" Escape
wait_exit; rc=$?
[ $rc -eq 0 ] && pass "Esc ends the program with code 0" || fail "Esc: code $rc"
exit $FAILED
