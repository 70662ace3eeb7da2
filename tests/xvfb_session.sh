# Sourced by the tests that open real windows: a temporary folder, pass/fail
# lines, a virtual X server on a free display, and an end that stops only the
# processes the test started (XVFB_PID, APP_PID, and the variables that
# MORE_PID_VARS names, such as a window manager's).
# shellcheck shell=bash
TMP=$(mktemp -d)
# How long a test waits for another process (the program, Xvfb, a stand-in)
# before it fails, in seconds. Each wait polls and ends as soon as its
# condition holds: a fresh, loaded machine may need many times what a quiet
# one does, and only a fault waits out the whole of it.
WAIT=${DIVEBOMB_TEST_WAIT:-30}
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

# A virtual X server of the test's own (scripts/xvfb.sh); DISPLAY points at it.
# shellcheck source=scripts/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"
start_xvfb() {
  xvfb_start "$TMP" || { echo "FAIL: Xvfb did not start"; cat "$TMP/xvfb.log"; exit 1; }
}

# After starting the program as APP_PID: waits for its window (its id in WID)
# and gives it the keyboard; fails naming it when no window comes.
find_window() {
  WID=""
  for _ in $(seq $((WAIT * 10))); do
    WID=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | head -1)
    [ -n "$WID" ] && break
    sleep 0.1
  done
  [ -n "$WID" ] || { fail "no window for divebomb $*"; cat "$TMP/app.err"; return 1; }
  timeout 5 xdotool windowfocus --sync "$WID" 2>/dev/null || timeout 5 xdotool windowfocus "$WID"
}
