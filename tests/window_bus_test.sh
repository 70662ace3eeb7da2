#!/usr/bin/env bash
# The window opens whatever the session bus does: with DBUS_SESSION_BUS_ADDRESS
# at a socket that accepts and never answers, the window (with --no-speak and
# with speech left to the screen reader's switch) shows within 2 s more than
# with no bus at all, and standard error says in one line that the program
# goes on without the bus.
# usage: window_bus_test.sh DIVEBOMB
set -u
WINDOW=$1
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "skipped: Xvfb is not installed"
  exit 0
fi
MORE_PID_VARS="BUS_PID"
# shellcheck source=tests/xvfb_session.sh
source "$(dirname "$0")/xvfb_session.sh"
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan_window.supp:print_suppressions=0:fast_unwind_on_malloc=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export SDL_AUDIODRIVER=dummy HOME="$TMP/home" XDG_RUNTIME_DIR="$TMP/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
start_xvfb

# A bus that takes every connection and never says a word.
python3 -c '
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(16)
print("ready", flush=True)
held = []
while True:
    held.append(s.accept()[0])
' "$TMP/bus" >"$TMP/bus.log" 2>&1 &
BUS_PID=$!
for _ in $(seq 50); do [ -s "$TMP/bus.log" ] && break; sleep 0.1; done

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# opens_in BUS ARGS...: the milliseconds until the window shows, or "never"
# after 15 s; the program is ended after.
opens_in() {
  local bus=$1; shift
  local t0; t0=$(now_ms)
  DBUS_SESSION_BUS_ADDRESS=$bus "$WINDOW" "$@" >"$TMP/app.out" 2>"$TMP/app.err" &
  APP_PID=$!
  local wid="" _
  for _ in $(seq 300); do
    wid=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | head -1)
    [ -n "$wid" ] && break
    sleep 0.05
  done
  if [ -n "$wid" ]; then echo $(($(now_ms) - t0)); else echo never; fi
  kill "$APP_PID" 2>/dev/null
  wait "$APP_PID" 2>/dev/null
  APP_PID=""
}

for args in "--no-speak" ""; do
  # shellcheck disable=SC2086
  bare=$(opens_in "disabled:" $args)
  # shellcheck disable=SC2086
  silent=$(opens_in "unix:path=$TMP/bus" $args)
  what="divebomb ${args:-with speech left to the screen reader switch}"
  if [ "$silent" = never ] || [ "$bare" = never ]; then
    fail "$what: no window (silent bus: $silent, no bus: $bare)"
    cat "$TMP/app.err"
    continue
  fi
  if [ $((silent - bare)) -le 2000 ]; then
    pass "$what: the window shows in $silent ms with a silent bus, $bare ms with none"
  else
    fail "$what: the window shows in $silent ms with a silent bus, $bare ms with none"
  fi
  lines=$(grep -c "session bus" "$TMP/app.err")
  [ "$lines" = 1 ] && grep -q "^divebomb: the session bus (unix:path=$TMP/bus) does not answer; going on without it$" "$TMP/app.err" ||
    { fail "$what: standard error does not say it once"; cat "$TMP/app.err"; }
done
exit $FAILED
