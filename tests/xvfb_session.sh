# Sourced by the tests that open real windows: a temporary folder, pass/fail
# lines, a virtual X server on a free display, and an end that stops only the
# processes the test started (XVFB_PID, APP_PID, and the variables that
# MORE_PID_VARS names, such as a window manager's).
# shellcheck shell=bash
TMP=$(mktemp -d)
XVFB_PID="" APP_PID="" MORE_PID_VARS="${MORE_PID_VARS:-}"
cleanup() {
  local v
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
  for v in $MORE_PID_VARS; do [ -n "${!v:-}" ] && kill "${!v}" 2>/dev/null; done
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$TMP"
}
trap cleanup EXIT

FAILED=0
fail() { echo "FAIL: $*"; FAILED=1; }
pass() { echo "ok: $*"; }

# A virtual X server that picks its own display number (the machine may be
# shared); DISPLAY points at it.
start_xvfb() {
  exec 3>"$TMP/display"
  Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp >"$TMP/xvfb.log" 2>&1 &
  XVFB_PID=$!
  exec 3>&-
  for _ in $(seq 100); do [ -s "$TMP/display" ] && break; sleep 0.1; done
  [ -s "$TMP/display" ] || { echo "FAIL: Xvfb did not start"; cat "$TMP/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -1 "$TMP/display")"
}

# After starting the program as APP_PID: waits for its window (its id in WID)
# and gives it the keyboard; fails naming it when no window comes.
find_window() {
  WID=""
  for _ in $(seq 100); do
    WID=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | head -1)
    [ -n "$WID" ] && break
    sleep 0.1
  done
  [ -n "$WID" ] || { fail "no window for divebomb $*"; cat "$TMP/app.err"; return 1; }
  timeout 5 xdotool windowfocus --sync "$WID" 2>/dev/null || timeout 5 xdotool windowfocus "$WID"
}
