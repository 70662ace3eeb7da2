# Sourced by the tests and benchmarks that open windows: a virtual X server
# that picks its own display number (-displayfd), so that it never takes
# another's on a shared machine, and that does not reset when its last client
# leaves (-noreset), so that the next program started finds it there.
# shellcheck shell=bash

# xvfb_start DIR: starts Xvfb (its log in DIR/xvfb.log), sets XVFB_PID and
# exports DISPLAY; returns 1 when no display came within 30 s (a fresh,
# loaded machine's first start builds its keymap and font caches). The caller
# ends the server by its pid.
xvfb_start() {
  local dir=$1
  exec 3>"$dir/display"
  Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset >"$dir/xvfb.log" 2>&1 &
  XVFB_PID=$!
  exec 3>&-
  local _
  for _ in $(seq 300); do [ -s "$dir/display" ] && break; sleep 0.1; done
  [ -s "$dir/display" ] || return 1
  export DISPLAY=":$(head -1 "$dir/display")"
}
