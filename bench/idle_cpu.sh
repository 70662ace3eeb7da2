#!/usr/bin/env bash
# CPU time of the real window while the program waits, under a virtual X
# server: in the menu (readkey), on the explanation picture (a keypressed loop
# with no pause) and on the title (an animation paced by delay). utime + stime
# of the process from /proc/PID/stat over SECONDS of each.
# usage: bench/idle_cpu.sh [DIVEBOMB] [SECONDS]
set -euo pipefail

WINDOW=${1:-build/bin/divebomb}
SECONDS_EACH=${2:-10}
DATA=$(dirname "$WINDOW")
TICK=$(getconf CLK_TCK)

command -v Xvfb >/dev/null && command -v xdotool >/dev/null ||
  { echo "idle_cpu: needs Xvfb and xdotool" >&2; exit 1; }

TMP=$(mktemp -d)
XVFB_PID=""
APP_PID=""
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$TMP"
}
trap cleanup EXIT

exec 3>"$TMP/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$TMP/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$TMP/display")"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# measure NAME KEYS...: starts the program, types the keys to reach the
# screen, lets it settle for a second and counts its CPU time.
measure() {
  local name=$1; shift
  "$WINDOW" --data "$DATA" >/dev/null 2>&1 &
  APP_PID=$!
  local wid=""
  for _ in $(seq 100); do
    wid=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "idle_cpu: no window" >&2; exit 1; }
  xdotool windowfocus --sync "$wid"
  sleep 0.5
  local key
  for key in "$@"; do xdotool key "$key"; sleep 0.3; done
  sleep 1
  local t0 c0 t1 c1
  t0=$(date +%s%N); c0=$(cpu_ticks "$APP_PID")
  sleep "$SECONDS_EACH"
  t1=$(date +%s%N); c1=$(cpu_ticks "$APP_PID")
  kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
  awk -v n="$name" -v c=$((c1 - c0)) -v hz="$TICK" -v ns=$((t1 - t0)) 'BEGIN {
    cpu = c / hz; wall = ns / 1e9
    printf "%-12s %6.2f s CPU in %5.2f s: %5.1f %% of one core\n", n, cpu, wall, 100 * cpu / wall }'
}

echo "divebomb waiting, ${SECONDS_EACH} s each, under Xvfb 1600x1200 (window at 2x):"
measure menu space
measure explanation space Down Down Down Down Return
measure title
