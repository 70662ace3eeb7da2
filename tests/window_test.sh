#!/usr/bin/env bash
# The real window under a virtual X server, drawn through the window surface and
# through an OpenGL texture: it opens at 2x, shows the title and the menu as the
# headless runner draws them, takes keys, keeps the picture
# right across mode changes and after a resize, toggles full screen (with a
# window manager and without one), ends on
# Esc and on closing with code 0, runs silent without an audio device; without
# a display it prints the driver message and ends with code 1.
# usage: window_test.sh DIVEBOMB DIVEBOMB_HEADLESS [X11_CLOSE]
set -uo pipefail

WINDOW=$1
HEADLESS=$2
CLOSER=${3:-}
DATA=$(dirname "$WINDOW")
MESSAGE="Невожможно найти графический драйвер 'EGAVGA.BGI'"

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

# ---- Without a display ----
unset DISPLAY WAYLAND_DISPLAY
"$WINDOW" --data "$DATA" >"$TMP/nodisplay.out" 2>"$TMP/nodisplay.err"
rc=$?
printf '%s\r\n' "$MESSAGE" >"$TMP/message.expected"
if [ $rc -eq 1 ] && cmp -s "$TMP/message.expected" "$TMP/nodisplay.out"; then
  pass "without a display: the driver message and code 1 ($(head -1 "$TMP/nodisplay.err"))"
else
  fail "without a display: code $rc, output:"; cat "$TMP/nodisplay.out" "$TMP/nodisplay.err"
fi

WANT_PATH=surface

# ---- The options of the window program ----
out=$("$WINDOW" --version) && [[ "$out" == divebomb\ * ]] && pass "--version: $out" || fail "--version: '$out'"
"$WINDOW" --help | grep -q -- "--fullscreen" && pass "--help" || fail "--help"
"$WINDOW" --scale x >/dev/null 2>&1; rc=$?
[ $rc -eq 2 ] && pass "--scale x is refused" || fail "--scale x gave code $rc"
for bad in --bogus --fulscreen; do
  timeout 5 "$WINDOW" "$bad" >/dev/null 2>"$TMP/bad.err"; rc=$?
  [ $rc -eq 2 ] && [ "$(wc -l <"$TMP/bad.err")" -eq 1 ] && grep -q -- "$bad" "$TMP/bad.err" &&
    pass "$bad is refused with code 2: $(cat "$TMP/bad.err")" || fail "$bad gave code $rc: $(cat "$TMP/bad.err")"
done

# ---- A virtual X server ----
start_xvfb

# ---- The headless runner's pictures to compare with ----
"$HEADLESS" --data "$DATA" --out "$TMP/hl" --keys "Space shot:menu Down shot:menu2 Esc" >/dev/null ||
  { echo "FAIL: divebomb-headless"; exit 1; }
"$HEADLESS" --data "$DATA" --out "$TMP/hl" \
  --keys "Space Down Down Down Down Enter shot:explanation Space shot:menu5 Esc" >/dev/null ||
  { echo "FAIL: divebomb-headless"; exit 1; }

start_app() {  # start_app ARGS...: the program in the background, its window in WID
  DIVEBOMB_TRACE_PRESENT=1 "$WINDOW" --data "$DATA" "$@" >"$TMP/app.out" 2>"$TMP/app.err" &
  APP_PID=$!
  find_window "$@" || return 1
  local path=""
  for _ in $(seq 30); do
    path=$(sed -n 's/^path //p' "$TMP/app.err" | head -1)
    [ -n "$path" ] && break
    sleep 0.1
  done
  [ "$path" = "$WANT_PATH" ] || fail "divebomb $* draws through '$path', not '$WANT_PATH'"
}

geometry() { timeout 5 xdotool getwindowgeometry "$WID" 2>&1 | sed -n 's/.*Geometry: //p'; }
position() { timeout 5 xdotool getwindowgeometry "$WID" 2>&1 | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p'; }

# wait_exit SECONDS: the program's exit code, or 124 when it is still running.
wait_exit() {
  local i
  for i in $(seq $(($1 * 10))); do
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
# differs. Gives up after 10 s.
MARKER="40,80 47,111"
shows() {
  local name=$1 crop=${2:-}
  local size
  size=$(identify -format '%wx%h' "$TMP/hl/$name.png")
  local mask=(-fill black -draw "rectangle $MARKER")
  convert "$TMP/hl/$name.png" "${mask[@]}" "$TMP/want.png"
  for _ in $(seq 40); do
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
# NAME (text mode, 640x400). Gives up after 5 s: a resize shows within a
# few frames.
bottom_row_shows() {
  local name=$1 w=$2 h=$3 x=$4 y=$5
  convert "$TMP/hl/$name.png" -crop 640x16+0+384 +repage "$TMP/want_row.png"
  local ae=""
  for _ in $(seq 20); do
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

# at_place W H: waits up to 3 s for the window to be W x H; its place in X and Y.
at_place() {
  for _ in $(seq 30); do [ "$(geometry)" = "$1x$2" ] && break; sleep 0.1; done
  read -r X Y < <(position)
}

close_window() {
  if [ -n "$CLOSER" ]; then timeout 5 "$CLOSER" "$WID"; else kill -TERM "$APP_PID"; fi
}

# ---- Both ways into the window ----
# The window surface (where nothing but the CPU draws, as under Xvfb), and the
# texture that a GPU draws: SDL_RENDER_DRIVER=opengl picks it, and under Xvfb
# Mesa's software GL draws it. The trace's "path" line says which was taken.
SURFACE_ASAN_OPTIONS=${ASAN_OPTIONS-}
SURFACE_LSAN_OPTIONS=$LSAN_OPTIONS
for RENDER_PATH in surface opengl; do
  if [ "$RENDER_PATH" = opengl ]; then
    export SDL_RENDER_DRIVER=opengl
    WANT_PATH="texture opengl"
    # Under the sanitizers, Mesa's software GL allocates so much that the full
    # stacks the leak suppressions need make every frame take seconds. The
    # program's own leaks are looked for on the surface path; here only the
    # address and undefined-behaviour checks run.
    export ASAN_OPTIONS="detect_leaks=0${SURFACE_ASAN_OPTIONS:+:$SURFACE_ASAN_OPTIONS}"
    export LSAN_OPTIONS="fast_unwind_on_malloc=1"
  else
    unset SDL_RENDER_DRIVER
    WANT_PATH=surface
  fi
  echo "-- the $WANT_PATH path"

  # ---- Title, menu, keys, Esc ----
  if start_app; then
    g=$(geometry)
    [ "$g" = "1280x960" ] && pass "opens at 2x: $g" || fail "window is $g, not 1280x960"
    sleep 0.5
    timeout 5 xdotool key space
    shows menu && pass "Space leaves the title; the menu equals the headless shot" ||
      fail "the menu differs from the headless shot (see $TMP/last_menu.png)"
    timeout 5 xdotool key Down
    shows menu2 && pass "Down moves the selection as in the headless run" ||
      fail "after Down the menu differs from the headless shot"
    # Across mode changes: the explanation picture (graphics) and back.
    timeout 5 xdotool key Down Down Down Return
    MARKER="0,0 0,0"
    shows explanation && pass "the explanation picture (graphics mode) equals the headless shot" ||
      fail "the explanation picture differs (see $TMP/last_explanation.png)"
    timeout 5 xdotool key space
    MARKER="40,144 47,159"
    shows menu5 && pass "back in text mode the menu equals the headless shot" ||
      fail "after the explanation the menu differs (see $TMP/last_menu5.png)"
    # A resize: the largest whole multiple that fits, in the middle, black around.
    timeout 5 xdotool windowsize "$WID" 1000 800
    for _ in $(seq 30); do [ "$(geometry)" = "1000x800" ] && break; sleep 0.1; done
    shows menu5 640x480+180+160 && pass "after a resize to 1000x800 the menu at 1x in the middle" ||
      fail "after a resize the menu differs (see $TMP/last_menu5.png)"
    timeout 5 import -window "$WID" "$TMP/resized.png" 2>/dev/null
    border=$(convert "$TMP/resized.png" -crop 1000x160+0+0 +repage -format '%[fx:maxima]' info: 2>/dev/null)
    [ "$border" = "0" ] && pass "the border is black" || fail "the border above the frame is not black ($border)"
    timeout 5 xdotool windowsize "$WID" 1280 960
    for _ in $(seq 30); do [ "$(geometry)" = "1280x960" ] && break; sleep 0.1; done
    MARKER="40,80 47,111"
    timeout 5 xdotool key Escape
    wait_exit 10; rc=$?
    [ $rc -eq 0 ] && pass "Esc ends the program with code 0" || fail "Esc: code $rc"
  fi


  # ---- Closing from the title screen (a polling loop), at 1x ----
  if start_app --scale 1; then
    g=$(geometry)
    [ "$g" = "640x480" ] && pass "--scale 1 opens at 640x480" || fail "--scale 1 window is $g"
    sleep 1
    close_window
    wait_exit 5; rc=$?
    [ $rc -eq 0 ] && pass "closing the window on the title ends it with code 0" ||
      fail "closing on the title: code $rc"
  fi

  # ---- Full screen with no window manager (a kiosk) ----
  # Nothing grants the full-screen request: the window itself goes over the
  # whole screen, and back to where it was. The picture's bottom text row is
  # whole on the screen in each, where the window's real size puts it.
  if start_app; then
    sleep 0.5
    timeout 5 xdotool key space
    at_place 1280 960
    bottom_row_shows menu 1280 960 "$X" "$Y" || fail "no WM: no menu in the window"
    win_x=$X win_y=$Y
    timeout 5 xdotool key alt+Return
    at_place 1600 1200
    [ "$(geometry)" = "1600x1200" ] && [ "$X $Y" = "0 0" ] &&
      pass "no WM: Alt+Enter puts the window over the screen" ||
      fail "no WM: after Alt+Enter the window is $(geometry) at $X,$Y"
    if bottom_row_shows menu 1280 960 160 120; then
      pass "no WM: full screen shows the bottom text row whole, at 2x in the middle"
      shows menu 1280x960+160+120 && pass "no WM: full screen shows the whole menu" ||
        fail "no WM: the full-screen menu differs (see $TMP/last_menu.png)"
    else
      fail "no WM: full screen cuts the bottom text row (see $TMP/last_screen_menu.png)"
    fi
    timeout 5 xdotool key alt+Return
    at_place 1280 960
    [ "$(geometry)" = "1280x960" ] && [ "$X $Y" = "$win_x $win_y" ] &&
      pass "no WM: Alt+Enter again gives back the 2x window at $X,$Y" ||
      fail "no WM: back from full screen the window is $(geometry) at $X,$Y, not at $win_x,$win_y"
    if bottom_row_shows menu 1280 960 "$X" "$Y"; then
      pass "no WM: back in the window the bottom text row is whole"
      shows menu && pass "no WM: the window shows the whole menu again" ||
        fail "no WM: back in the window the menu differs (see $TMP/last_menu.png)"
    else
      fail "no WM: back in the window the bottom text row is cut (see $TMP/last_screen_menu.png)"
    fi
    close_window
    wait_exit 5
  fi
  if start_app --fullscreen; then
    sleep 0.5
    timeout 5 xdotool key space
    at_place 1600 1200
    bottom_row_shows menu 1280 960 160 120 &&
      pass "no WM: --fullscreen fills the screen ($(geometry)), the bottom text row whole" ||
      fail "no WM: --fullscreen window is $(geometry), the bottom text row cut"
    timeout 5 xdotool key alt+Return
    at_place 1280 960
    [ "$(geometry)" = "1280x960" ] && bottom_row_shows menu 1280 960 "$X" "$Y" &&
      pass "no WM: from --fullscreen Alt+Enter gives the 2x window at $X,$Y, the bottom text row whole" ||
      fail "no WM: from --fullscreen, Alt+Enter gives $(geometry) at $X,$Y"
    close_window
    wait_exit 5
  fi

  # ---- Full screen, Alt+Enter, and closing from the menu (waiting in readkey) ----
  # Full screen is the window manager's to give: without one it is skipped.
  WM_PID=""
  if command -v openbox >/dev/null 2>&1; then
    openbox --sm-disable >"$TMP/wm.log" 2>&1 &
    WM_PID=$!
    for _ in $(seq 50); do
      timeout 2 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
      sleep 0.1
    done
  fi
  if [ -z "$WM_PID" ]; then
    echo "skipped: full screen and Alt+Enter (no window manager: openbox is not installed)"
  elif start_app --fullscreen b; then
    sleep 0.5
    timeout 5 xdotool key space
    for _ in $(seq 30); do [ "$(geometry)" = "1600x1200" ] && break; sleep 0.1; done
    g=$(geometry)
    [ "$g" = "1600x1200" ] && pass "--fullscreen fills the screen" || fail "--fullscreen window is $g"
    # The 4:3 frame at 2x, centred, with black borders.
    shows menu 1280x960+160+120 && pass "full screen: the menu at 2x in the middle" ||
      fail "full screen: the menu differs (see $TMP/last_menu.png)"
    timeout 5 xdotool key alt+Return
    for _ in $(seq 30); do [ "$(geometry)" = "1280x960" ] && break; sleep 0.1; done
    g=$(geometry)
    [ "$g" = "1280x960" ] && pass "Alt+Enter goes back to the 2x window" || fail "after Alt+Enter the window is $g"
    shows menu && pass "the window shows the menu again" || fail "after Alt+Enter the menu differs"
    close_window
    wait_exit 5; rc=$?
    [ $rc -eq 0 ] && pass "closing the window on the menu ends it with code 0" ||
      fail "closing on the menu: code $rc"
  fi
  # Gone before the next path's case with no window manager.
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null && wait "$WM_PID" 2>/dev/null

done
unset SDL_RENDER_DRIVER
if [ -n "$SURFACE_ASAN_OPTIONS" ]; then export ASAN_OPTIONS=$SURFACE_ASAN_OPTIONS; else unset ASAN_OPTIONS; fi
export LSAN_OPTIONS=$SURFACE_LSAN_OPTIONS
WANT_PATH=surface

# ---- The window's own keys: screenshot, mute, freeze; the icon ----
mkdir -p "$TMP/config"
printf 'XDG_PICTURES_DIR="%s"\n' "$TMP/pics" >"$TMP/config/user-dirs.dirs"
title() { timeout 5 xdotool getwindowname "$WID" 2>/dev/null; }
title_has() {  # title_has TEXT: waits up to 3 s for the title to hold TEXT
  for _ in $(seq 30); do [[ "$(title)" == *"$1"* ]] && return 0; sleep 0.1; done
  return 1
}
if XDG_CONFIG_HOME="$TMP/config" start_app; then
  icon=$(timeout 5 xprop -id "$WID" _NET_WM_ICON 2>/dev/null | head -1)
  [[ "$icon" == *"56 x 56"* || "$icon" == *"56, 56"* ]] && pass "the window has its 56x56 icon" ||
    fail "no window icon: $icon"
  sleep 0.5
  timeout 5 xdotool key space
  shows menu || fail "no menu before the window's keys"
  timeout 5 xdotool key ctrl+F5
  for _ in $(seq 30); do ls "$TMP"/pics/divebomb-*.png >/dev/null 2>&1 && break; sleep 0.1; done
  shot=$(ls "$TMP"/pics/divebomb-*.png 2>/dev/null | head -1)
  if [ -n "$shot" ] && [ "$(compare -metric AE "$shot" "$TMP/hl/menu.png" null: 2>&1)" = 0 ]; then
    pass "Ctrl+F5 saves the headless shot's picture as $(basename "$shot")"
  else
    fail "Ctrl+F5: no screenshot equal to the headless shot ('$shot')"
  fi
  title_has "снимок: $TMP/pics/divebomb-" && pass "the title tells where the screenshot went" ||
    fail "title after Ctrl+F5: $(title)"
  timeout 5 xdotool key ctrl+F8
  title_has "без звука" && pass "Ctrl+F8 mutes: $(title)" || fail "title after Ctrl+F8: $(title)"
  timeout 5 xdotool key ctrl+F8
  for _ in $(seq 30); do [[ "$(title)" != *"без звука"* ]] && break; sleep 0.1; done
  [[ "$(title)" != *"без звука"* ]] && pass "Ctrl+F8 again unmutes" || fail "still muted: $(title)"
  timeout 5 xdotool key Pause
  title_has "пауза" && pass "Pause freezes: $(title)" || fail "title after Pause: $(title)"
  timeout 5 xdotool key Down
  sleep 0.5
  shows menu && pass "a frozen program takes no keys" || fail "a key reached the frozen program"
  timeout 5 xdotool key Pause
  timeout 5 xdotool key Down
  shows menu2 && pass "Pause again goes on" || fail "after the second Pause the menu differs"
  timeout 5 xdotool key alt+p
  title_has "пауза" && pass "Alt+P freezes" || fail "title after Alt+P: $(title)"
  close_window
  wait_exit 5; rc=$?
  [ $rc -eq 0 ] && pass "a frozen program ends on closing with code 0" || fail "closing while frozen: code $rc"
fi

# ---- A frozen flight holds still, and its time stops ----
# The demonstration's flight lasts about 12 s. Frozen 2 s in and held for 12 s,
# it goes on where it stood: right after, the tank's greys are still there.
greys() { convert "$1" -crop 41x42+474+417 +repage txt:- | grep -c -E '#(AAAAAA|555555)'; }
if XDG_CONFIG_HOME="$TMP/config" start_app; then
  rm -rf "$TMP/pics"
  sleep 0.5
  timeout 5 xdotool key space
  shows menu || fail "no menu before the demonstration"
  timeout 5 xdotool key Down Down Down Return
  sleep 2
  timeout 5 xdotool key Pause
  title_has "пауза" || fail "the flight did not freeze"
  timeout 5 xdotool key ctrl+F5
  sleep 12
  timeout 5 xdotool key ctrl+F5
  timeout 5 xdotool key Pause
  sleep 0.3
  timeout 5 xdotool key ctrl+F5
  for _ in $(seq 30); do [ "$(ls "$TMP"/pics/*.png 2>/dev/null | wc -l)" -ge 3 ] && break; sleep 0.1; done
  mapfile -t shots < <(ls -tr "$TMP"/pics/*.png 2>/dev/null)
  if [ ${#shots[@]} -eq 3 ]; then
    [ "$(compare -metric AE "${shots[0]}" "${shots[1]}" null: 2>&1)" = 0 ] &&
      pass "a frozen flight holds still for 12 s" || fail "the frozen flight moved"
    g=$(greys "${shots[2]}")
    [ "$g" -gt 0 ] && pass "after the freeze the flight goes on where it stood ($g grey pixels of the tank)" ||
      fail "after the freeze the flight was over: the frozen time ran on"
  else
    fail "the frozen flight: ${#shots[@]} screenshots, not 3"
  fi
  close_window
  wait_exit 5
fi

# ---- A window destroyed by another client ends the program as closing it does ----
if start_app; then
  sleep 0.5
  timeout 5 xdotool windowclose "$WID"
  wait_exit 5; rc=$?
  [ $rc -eq 0 ] && ! grep -q "X Error" "$TMP/app.err" &&
    pass "a window destroyed by another client ends it with code 0" ||
    fail "a destroyed window: code $rc, $(grep -m1 "X Error" "$TMP/app.err")"
  grep -q "ALSA lib" "$TMP/app.err" && fail "the audio library's own lines: $(grep -c "ALSA lib" "$TMP/app.err")" ||
    pass "no lines of the audio library's own on standard error"
fi

# ---- No audio device: the program runs on, silent ----
if SDL_AUDIODRIVER=no_such_driver start_app; then
  sleep 0.5
  timeout 5 xdotool key space
  shows menu && pass "without an audio device the program runs on" ||
    fail "without an audio device the menu differs"
  grep -q "no sound" "$TMP/app.err" && pass "and says: $(grep "no sound" "$TMP/app.err")" ||
    fail "without an audio device nothing was said"
  close_window
  wait_exit 5; rc=$?
  [ $rc -eq 0 ] && pass "closing it ends it with code 0" || fail "closing the silent run: code $rc"
fi

[ $FAILED -eq 0 ] && echo "window test passed" || echo "window test FAILED"
exit $FAILED
