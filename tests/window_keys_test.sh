#!/usr/bin/env bash
# The real window's own keys under a virtual X server: Ctrl+F5 saves the
# picture, Ctrl+F8 mutes, Pause and Alt+P freeze (a frozen flight holds still
# and its time stops), and the window has its icon; Alt+D is the program's
# extended key; a window destroyed by another client ends the program as
# closing it does; Ctrl+F3 goes to the next language; without an audio device
# it runs on, silent, and says so.
# usage: window_keys_test.sh DIVEBOMB DIVEBOMB_HEADLESS [X11_CLOSE]
set -uo pipefail

WINDOW=$1
HEADLESS=$2
CLOSER=${3:-}
DATA=$(dirname "$WINDOW")

# shellcheck source=tests/window_session.sh
source "$(dirname "$0")/window_session.sh"

start_xvfb
headless_shots

# ---- The window's own keys: screenshot, mute, freeze; the icon ----
mkdir -p "$TMP/config"
printf 'XDG_PICTURES_DIR="%s"\n' "$TMP/pics" >"$TMP/config/user-dirs.dirs"
title() { timeout 5 xdotool getwindowname "$WID" 2>/dev/null; }
title_has() {  # title_has TEXT: waits up to WAIT seconds for the title to hold TEXT
  for _ in $(seq $((WAIT * 10))); do [[ "$(title)" == *"$1"* ]] && return 0; sleep 0.1; done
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
  for _ in $(seq $((WAIT * 10))); do ls "$TMP"/pics/divebomb-*.png >/dev/null 2>&1 && break; sleep 0.1; done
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
  for _ in $(seq $((WAIT * 10))); do [[ "$(title)" != *"без звука"* ]] && break; sleep 0.1; done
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
  wait_exit; rc=$?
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
  for _ in $(seq $((WAIT * 10))); do [ "$(ls "$TMP"/pics/*.png 2>/dev/null | wc -l)" -ge 3 ] && break; sleep 0.1; done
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
  wait_exit
fi

# ---- Ctrl+F3: the next language, the lesson again from its title ----
"$HEADLESS" --data "$DATA" --lang en --out "$TMP/hl" --keys "Space shot:menu_en Esc" >/dev/null ||
  fail "divebomb-headless --lang en"
if start_app --lang ru; then
  sleep 0.5
  timeout 5 xdotool key space
  shows menu || fail "no Russian menu before Ctrl+F3"
  timeout 5 xdotool key ctrl+F3
  title_has "English (Ctrl+F3)" && pass "Ctrl+F3 names the next language in the title: $(title)" ||
    fail "title after Ctrl+F3: $(title)"
  sleep 0.5
  timeout 5 xdotool key space
  shows menu_en && pass "Ctrl+F3 starts the lesson again at its title, in English" ||
    fail "after Ctrl+F3 and Space the window is not the English menu"
  close_window
  wait_exit; rc=$?
  [ $rc -eq 0 ] && pass "closing it after Ctrl+F3 ends it with code 0" || fail "closing after Ctrl+F3: code $rc"
fi

# ---- A window destroyed by another client ends the program as closing it does ----
if start_app; then
  sleep 0.5
  timeout 5 xdotool windowclose "$WID"
  wait_exit; rc=$?
  [ $rc -eq 0 ] && ! grep -q "X Error" "$TMP/app.err" &&
    pass "a window destroyed by another client ends it with code 0" ||
    fail "a destroyed window: code $rc, $(grep -m1 "X Error" "$TMP/app.err")"
  grep -q "ALSA lib" "$TMP/app.err" && fail "the audio library's own lines: $(grep -c "ALSA lib" "$TMP/app.err")" ||
    pass "no lines of the audio library's own on standard error"
fi

# ---- The card's start (the desktop entry's action): its window opens, asks ----
# ---- for the number and the name, and the lesson flies that variant      ----
"$HEADLESS" --data "$DATA" --out "$TMP/hl" --ask-variant --keys "shot:ask type:7 Enter shot:askname Esc Space Esc" \
  >/dev/null || fail "divebomb-headless --ask-variant"
if start_app --ask-variant --log "$TMP/card.jsonl"; then
  sleep 0.5
  # The cursor blinks in its own phase: its cell is left out of the comparison.
  MARKER="296,208 303,223" shows ask && pass "--ask-variant opens its window with the card's question" ||
    fail "--ask-variant: the window does not show the question"
  timeout 5 xdotool type 7
  timeout 5 xdotool key Return
  MARKER="160,208 167,223" shows askname && pass "then it asks for the pupil's name" ||
    fail "--ask-variant: no question for the name"
  timeout 5 xdotool type Ivan
  timeout 5 xdotool key Return space Down Down Return
  sleep 0.3
  timeout 5 xdotool type 3000
  timeout 5 xdotool key Return
  sleep 1
  timeout 5 xdotool key space  # cuts the flight short: its line is written at once
  for _ in $(seq $((WAIT * 10))); do [ -s "$TMP/card.jsonl" ] && break; sleep 0.1; done
  line=$(cat "$TMP/card.jsonl" 2>/dev/null)
  [[ "$line" == *'"variant":7,'* && "$line" == *'"s_m":3000,'* && "$line" == *'"pupil":"Ivan"'* ]] &&
    pass "the typed number and name reach the log: $line" || fail "the card's log line: '$line'"
  close_window
  wait_exit
fi

# ---- Alt with a letter is the PC's extended key: Alt+D ends the title ----
if start_app; then
  sleep 0.5
  timeout 5 xdotool key alt+d
  shows menu && pass "Alt+D ends the title (extended code 32)" || fail "Alt+D did not end the title"
  close_window
  wait_exit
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
  wait_exit; rc=$?
  [ $rc -eq 0 ] && pass "closing it ends it with code 0" || fail "closing the silent run: code $rc"
fi

[ $FAILED -eq 0 ] && echo "window keys test passed" || echo "window keys test FAILED"
exit $FAILED
