# Sourced by the window benchmarks: a virtual X server of our own (its display
# number from -displayfd), the bare SDL window built from bench/bare_window.c,
# and helpers that start a program pinned to one core and wait for its window.
# Sets DISPLAY, TMP, BARE, CORE; every process started is ended by its pid.

command -v Xvfb >/dev/null && command -v xdotool >/dev/null ||
  { echo "$(basename "$0"): needs Xvfb and xdotool" >&2; exit 1; }

BENCH_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
TMP=$(mktemp -d)
XVFB_PID=""
OWN_PIDS=()
cleanup() {
  set +e  # a program that has ended already must not stop the cleaning up
  local p
  for p in "${OWN_PIDS[@]}"; do kill "$p" 2>/dev/null; done
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$TMP"
}
trap cleanup EXIT

# One core for every program measured, the last one unless CORE says.
CORE=${CORE:-$(($(nproc) - 1))}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

BARE=${BARE:-$TMP/bare_window}
if [ ! -x "$BARE" ]; then
  # shellcheck disable=SC2046
  cc -O2 -o "$BARE" "$BENCH_DIR/bare_window.c" $(pkg-config --cflags --libs sdl2) ||
    { echo "$(basename "$0"): cannot build the bare window" >&2; exit 1; }
fi

# shellcheck source=scripts/xvfb.sh
source "$BENCH_DIR/../scripts/xvfb.sh"
xvfb_start "$TMP" || { echo "$(basename "$0"): Xvfb did not start" >&2; exit 1; }

now_us() { echo $(($(date +%s%N) / 1000)); }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_rss_kb() { awk '/^VmHWM/ {print $2}' "/proc/$1/status"; }

# start_pinned LOG PROGRAM ARGS...: runs it on $CORE with its standard error
# in LOG; its pid in STARTED_PID and the moment it was started in STARTED_US.
start_pinned() {
  local log=$1; shift
  STARTED_US=$(now_us)
  taskset -c "$CORE" "$@" >/dev/null 2>"$log" &
  STARTED_PID=$!
  OWN_PIDS+=("$STARTED_PID")
}

# stop PID: ends a program that we started.
stop() {
  kill "$1" 2>/dev/null
  wait "$1" 2>/dev/null || true
}

# window_of PID: the id of the program's visible window (waits up to 10 s).
window_of() {
  local wid=""
  for _ in $(seq 100); do
    wid=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "$(basename "$0"): no window for pid $1" >&2; return 1; }
  echo "$wid"
}
