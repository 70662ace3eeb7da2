#!/usr/bin/env bash
# The real window under a virtual X server, drawn through the window surface and
# through an OpenGL texture: it opens at 2x, shows the title and the menu as the
# headless runner draws them, takes keys, keeps the picture
# right across mode changes and after a resize, toggles full screen (with a
# window manager and without one), ends on
# Esc and on closing with code 0; without
# a display it prints the driver message and ends with code 1. The window's
# own keys, and its runs without an audio device: window_keys_test.sh.
# usage: window_test.sh DIVEBOMB DIVEBOMB_HEADLESS [X11_CLOSE]
set -uo pipefail

WINDOW=$1
HEADLESS=$2
CLOSER=${3:-}
DATA=$(dirname "$WINDOW")
MESSAGE="Невожможно найти графический драйвер 'EGAVGA.BGI'"

# shellcheck source=tests/window_session.sh
source "$(dirname "$0")/window_session.sh"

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
headless_shots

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
    for _ in $(seq $((WAIT * 10))); do [ "$(geometry)" = "1000x800" ] && break; sleep 0.1; done
    shows menu5 640x480+180+160 && pass "after a resize to 1000x800 the menu at 1x in the middle" ||
      fail "after a resize the menu differs (see $TMP/last_menu5.png)"
    timeout 5 import -window "$WID" "$TMP/resized.png" 2>/dev/null
    border=$(convert "$TMP/resized.png" -crop 1000x160+0+0 +repage -format '%[fx:maxima]' info: 2>/dev/null)
    [ "$border" = "0" ] && pass "the border is black" || fail "the border above the frame is not black ($border)"
    timeout 5 xdotool windowsize "$WID" 1280 960
    for _ in $(seq $((WAIT * 10))); do [ "$(geometry)" = "1280x960" ] && break; sleep 0.1; done
    MARKER="40,80 47,111"
    timeout 5 xdotool key Escape
    wait_exit; rc=$?
    [ $rc -eq 0 ] && pass "Esc ends the program with code 0" || fail "Esc: code $rc"
  fi


  # ---- Closing from the title screen (a polling loop), at 1x ----
  if start_app --scale 1; then
    g=$(geometry)
    [ "$g" = "640x480" ] && pass "--scale 1 opens at 640x480" || fail "--scale 1 window is $g"
    sleep 1
    close_window
    wait_exit; rc=$?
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
    wait_exit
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
    wait_exit
  fi

  # ---- Full screen, Alt+Enter, and closing from the menu (waiting in readkey) ----
  # Full screen is the window manager's to give: without one it is skipped.
  WM_PID=""
  if command -v openbox >/dev/null 2>&1; then
    openbox --sm-disable >"$TMP/wm.log" 2>&1 &
    WM_PID=$!
    for _ in $(seq $((WAIT * 10))); do
      timeout 2 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
      sleep 0.1
    done
  fi
  if [ -z "$WM_PID" ]; then
    echo "skipped: full screen and Alt+Enter (no window manager: openbox is not installed)"
  elif start_app --fullscreen b; then
    sleep 0.5
    timeout 5 xdotool key space
    for _ in $(seq $((WAIT * 10))); do [ "$(geometry)" = "1600x1200" ] && break; sleep 0.1; done
    g=$(geometry)
    [ "$g" = "1600x1200" ] && pass "--fullscreen fills the screen" || fail "--fullscreen window is $g"
    # The 4:3 frame at 2x, centred, with black borders.
    shows menu 1280x960+160+120 && pass "full screen: the menu at 2x in the middle" ||
      fail "full screen: the menu differs (see $TMP/last_menu.png)"
    timeout 5 xdotool key alt+Return
    for _ in $(seq $((WAIT * 10))); do [ "$(geometry)" = "1280x960" ] && break; sleep 0.1; done
    g=$(geometry)
    [ "$g" = "1280x960" ] && pass "Alt+Enter goes back to the 2x window" || fail "after Alt+Enter the window is $g"
    shows menu && pass "the window shows the menu again" || fail "after Alt+Enter the menu differs"
    close_window
    wait_exit; rc=$?
    [ $rc -eq 0 ] && pass "closing the window on the menu ends it with code 0" ||
      fail "closing on the menu: code $rc"
  fi
  # Gone before the next path's case with no window manager.
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null && wait "$WM_PID" 2>/dev/null

done

[ $FAILED -eq 0 ] && echo "window test passed" || echo "window test FAILED"
exit $FAILED
