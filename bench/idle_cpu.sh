#!/usr/bin/env bash
# CPU time of the real window on each screen where the program waits or
# animates, beside a bare SDL window (bench/bare_window.c) running in the same
# virtual X server: both pinned to one core, SETTLE seconds to settle, then
# utime + stime from /proc/PID/stat over SECONDS.
# usage: bench/idle_cpu.sh [DIVEBOMB] [SECONDS] [SCREEN...]
set -euo pipefail

WINDOW=${1:-build/bin/divebomb}
SECONDS_EACH=${2:-10}
shift $(($# < 2 ? $# : 2))
SETTLE=${SETTLE:-2}
DATA=$(dirname "$WINDOW")
TICK=$(getconf CLK_TCK)
source "$(dirname "$0")/xsession.sh"

# The keys that lead from the start to each screen ("wait:S" sleeps S seconds),
# and the program's parameters.
declare -A KEYS=(
  [closing]="space Down Down Return 1 0 0 0 Return wait:11"
  [explanation_b]="space Down Down Down Down Return"
  [title]=""
  [answer]="space Down Down Return"
  [explanation]="space Down Down Down Down Return"
  [menu]="space"
  [statement]="space Down Return"
  [help]="space Down Down Down Down Down Return"
  # The flight at a quarter of its pace (about 30 s), without and with the lab's
  # overlay, and the closing prompt with the overlay.
  [flight]="ctrl+F11 ctrl+F11 space Down Down Return 1 0 0 0 Return"
  [flight_lab]="ctrl+F11 ctrl+F11 ctrl+F2 space Down Down Return 1 0 0 0 Return"
  [closing_lab]="ctrl+F2 space Down Down Return 1 0 0 0 Return wait:11"
  # A long flight at its normal pace (h = 1000 m, v = 100 m/s, alpha = 70
  # degrees: about 25 s), without and with the overlay.
  [flight_pace1]="space Down Down Return 3 0 0 Return"
  [flight_pace1_lab]="ctrl+F2 space Down Down Return 3 0 0 Return"
)
declare -A ARGS=([explanation_b]="b" [flight_pace1]="--height 1000 --speed 100 --angle 70"
  [flight_pace1_lab]="--height 1000 --speed 100 --angle 70")
ORDER=(closing explanation_b title answer explanation menu statement help flight flight_lab closing_lab)
[ $# -gt 0 ] && ORDER=("$@")

start_pinned "$TMP/bare.err" "$BARE"
BARE_PID=$STARTED_PID
window_of "$BARE_PID" >/dev/null

percent() { awk -v c="$1" -v hz="$TICK" -v ns="$2" 'BEGIN { printf "%.2f", 100 * c / hz / (ns / 1e9) }'; }

printf 'core %s, %s s after %s s settling, Xvfb 1600x1200 (window at 2x)\n' "$CORE" "$SECONDS_EACH" "$SETTLE"
printf '%-14s %8s %8s %8s\n' screen ours bare diff
for name in "${ORDER[@]}"; do
  # shellcheck disable=SC2086
  start_pinned "$TMP/app.err" "$WINDOW" --data "$DATA" ${ARGS[$name]:-}
  app=$STARTED_PID
  wid=$(window_of "$app")
  xdotool windowfocus --sync "$wid"
  sleep 0.5
  for key in ${KEYS[$name]}; do
    case $key in
      wait:*) sleep "${key#wait:}" ;;
      *) xdotool key "$key"; sleep 0.3 ;;
    esac
  done
  sleep "$SETTLE"
  t0=$(date +%s%N); c0=$(cpu_ticks "$app"); b0=$(cpu_ticks "$BARE_PID")
  sleep "$SECONDS_EACH"
  t1=$(date +%s%N); c1=$(cpu_ticks "$app"); b1=$(cpu_ticks "$BARE_PID")
  stop "$app"
  ours=$(percent $((c1 - c0)) $((t1 - t0)))
  bare=$(percent $((b1 - b0)) $((t1 - t0)))
  printf '%-14s %7s%% %7s%% %+7.2f\n' "$name" "$ours" "$bare" "$(awk -v a="$ours" -v b="$bare" 'BEGIN{print a-b}')"
done
