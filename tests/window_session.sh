# Sourced by the tests of the real window: a virtual X server (xvfb_session.sh),
# the headless runner's pictures to compare with, and the window's place,
# size and picture, polled until they are as expected.
# usage: source it after setting WINDOW, HEADLESS, DATA and CLOSER
# shellcheck shell=bash
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "skipped: Xvfb is not installed"
  exit 0
fi
for tool in xdotool import convert compare; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is not installed"; exit 1; }
done

MORE_PID_VARS="WM_PID"
# shellcheck source=tests/xvfb_session.sh
source "$(dirname "$0")/xvfb_session.sh"

# Leaks inside the X and GL libraries are theirs, not the program's.
# (Full stacks: the fast unwinder stops in libraries built without frame
# pointers, and the suppressions could not see whose the leak is.)
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan_window.supp:print_suppressions=0:fast_unwind_on_malloc=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export SDL_AUDIODRIVER=dummy
WANT_PATH=surface

# The headless runner's pictures to compare with, in $TMP/hl.
headless_shots() {
  "$HEADLESS" --data "$DATA" --out "$TMP/hl" --keys "Space shot:menu Down shot:menu2 Esc" >/dev/null ||
    { echo "FAIL: divebomb-headless"; exit 1; }
  "$HEADLESS" --data "$DATA" --out "$TMP/hl" \
    --keys "Space Down Down Down Down Enter shot:explanation Space shot:menu5 Esc" >/dev/null ||
    { echo "FAIL: divebomb-headless"; exit 1; }
}

start_app() {  # start_app ARGS...: the program in the background, its window in WID
  DIVEBOMB_TRACE_PRESENT=1 "$WINDOW" --data "$DATA" "$@" >"$TMP/app.out" 2>"$TMP/app.err" &
  APP_PID=$!
  find_window "$@" || return 1
  local path=""
  for _ in $(seq $((WAIT * 10))); do
    path=$(sed -n 's/^path //p' "$TMP/app.err" | head -1)
    [ -n "$path" ] && break
    sleep 0.1
  done
  [ "$path" = "$WANT_PATH" ] || fail "divebomb $* draws through '$path', not '$WANT_PATH'"
}

geometry() { timeout 5 xdotool getwindowgeometry "$WID" 2>&1 | sed -n 's/.*Geometry: //p'; }
position() { timeout 5 xdotool getwindowgeometry "$WID" 2>&1 | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p'; }

# wait_exit: the program's exit code, or 124 when it is still running after
# WAIT seconds.
wait_exit() {
  local i
  for i in $(seq $((WAIT * 10))); do
    if ! kill -0 "$APP_PID" 2>/dev/null; then
      wait "$APP_PID"; local rc=$?; APP_PID=""; return $rc
    fi
    sleep 0.1
  done
  return 124
}

# shows NAME.png [CROP]: polls the window until its picture, cut to the 4:3
# frame (CROP as WxH+X+Y) and sampled down to the shot's size (640x400 in
# text mode, 640x480 in graphics mode), equals the headless shot, except the
# menu's blinking marker (MARKER: the cell's rectangle), whose blink phase
# differs. Gives up after WAIT seconds.
MARKER="40,80 47,111"
shows() {
  local name=$1 crop=${2:-}
  local size
  size=$(identify -format '%wx%h' "$TMP/hl/$name.png")
  local mask=(-fill black -draw "rectangle $MARKER")
  convert "$TMP/hl/$name.png" "${mask[@]}" "$TMP/want.png"
  for _ in $(seq $((WAIT * 4))); do
    timeout 5 import -window "$WID" "$TMP/shot.png" 2>/dev/null || { sleep 0.25; continue; }
    if [ -n "$crop" ]; then convert "$TMP/shot.png" -crop "$crop" +repage "$TMP/shot.png"; fi
    cp "$TMP/shot.png" "$TMP/last_$name.png"
    convert "$TMP/shot.png" -sample "$size!" "${mask[@]}" "$TMP/got.png"
    local ae
    ae=$(compare -metric AE "$TMP/got.png" "$TMP/want.png" null: 2>&1)
    [ "$ae" = "0" ] && return 0
    sleep 0.25
  done
  echo "  last difference: $ae pixels"
  return 1
}

# bottom_row_shows NAME W H X Y: polls the whole screen until the bottom text
# row of the picture, where the 4:3 frame should lie by the window's real
# place (W x H at X,Y on the screen), equals that row of the headless shot
# NAME (text mode, 640x400). Gives up after WAIT seconds.
bottom_row_shows() {
  local name=$1 w=$2 h=$3 x=$4 y=$5
  convert "$TMP/hl/$name.png" -crop 640x16+0+384 +repage "$TMP/want_row.png"
  local ae=""
  for _ in $(seq $((WAIT * 4))); do
    timeout 5 import -window root "$TMP/screen.png" 2>/dev/null || { sleep 0.25; continue; }
    cp "$TMP/screen.png" "$TMP/last_screen_$name.png"
    convert "$TMP/screen.png" -crop "${w}x${h}+${x}+${y}" +repage -sample 640x400! \
      -crop 640x16+0+384 +repage "$TMP/got_row.png"
    ae=$(compare -metric AE "$TMP/got_row.png" "$TMP/want_row.png" null: 2>&1)
    [ "$ae" = "0" ] && return 0
    sleep 0.25
  done
  echo "  last difference: $ae pixels"
  return 1
}

# at_place W H: waits up to WAIT seconds for the window to be W x H; its place
# in X and Y.
at_place() {
  for _ in $(seq $((WAIT * 10))); do [ "$(geometry)" = "$1x$2" ] && break; sleep 0.1; done
  read -r X Y < <(position)
}

close_window() {
  if [ -n "$CLOSER" ]; then timeout 5 "$CLOSER" "$WID"; else kill -TERM "$APP_PID"; fi
}
