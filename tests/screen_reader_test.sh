#!/usr/bin/env bash
# The window's screen-reader detection on a private session bus, against a
# stand-in for the AT-SPI bus launcher (fake_atspi.py) and for speech-dispatcher
# (fake_ssip.py): with the switch on the window speaks the lesson, off it says
# nothing, --speak and --no-speak overrule it; a launcher that answers late, of
# the wrong type, with an error, or not at all leaves the window running and
# silent, and is never started by the asking; the switch is read once, at start.
# usage: screen_reader_test.sh DIVEBOMB
set -uo pipefail

WINDOW=$1
DATA=$(dirname "$WINDOW")
HERE=$(dirname "$0")

# The stand-in runs on the system's Python, where python3-gi installs GLib's
# D-Bus (GDBus); another python3 on PATH may lack it.
GI_PYTHON=""
for py in /usr/bin/python3 python3; do
  "$py" -c 'from gi.repository import Gio' 2>/dev/null && { GI_PYTHON=$py; break; }
done
[ -n "$GI_PYTHON" ] || { echo "FAIL: no python3 with GDBus (python3-gi)"; exit 1; }
command -v dbus-daemon >/dev/null 2>&1 || { echo "FAIL: dbus-daemon is not installed"; exit 1; }

MORE_PID_VARS="BUS_PID FAKE_PID"
# shellcheck source=tests/speech_session.sh
source "$HERE/speech_session.sh"

# ---- A session bus of the test's own ----
# At $XDG_RUNTIME_DIR/bus (a folder of the test's), where a desktop's user
# bus is found when DBUS_SESSION_BUS_ADDRESS is not set.
# Only the test's folder of services: its org.a11y.Bus would be started by a
# call that lets the bus start the launcher (the daemon logs "Activating").
mkdir -p "$TMP/services"
printf '[D-BUS Service]\nName=org.a11y.Bus\nExec=/usr/bin/touch %s/launcher-started\n' "$TMP" \
  >"$TMP/services/org.a11y.Bus.service"
cat >"$TMP/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$XDG_RUNTIME_DIR/bus</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$TMP/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
exec 3>"$TMP/bus.address"
dbus-daemon --config-file="$TMP/bus.conf" --nofork --print-address=3 2>"$TMP/bus.log" &
BUS_PID=$!
exec 3>&-
for _ in $(seq $((WAIT * 20))); do [ -s "$TMP/bus.address" ] && break; sleep 0.05; done
[ -s "$TMP/bus.address" ] || { echo "FAIL: dbus-daemon did not start"; cat "$TMP/bus.log"; exit 1; }
BUS_ADDRESS=$(head -1 "$TMP/bus.address")
export DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS

start_launcher() {  # start_launcher MODE: the stand-in on the bus, its log in ATSPI
  ATSPI="$TMP/atspi-$1.jsonl"
  : >"$ATSPI"
  "$GI_PYTHON" "$HERE/fake_atspi.py" "$ATSPI" "$1" 2>>"$TMP/atspi.err" &
  FAKE_PID=$!
  heard "$ATSPI" '"ready"' || fail "the AT-SPI stand-in did not start: $(cat "$TMP/atspi.err")"
}
stop_launcher() { kill "$FAKE_PID" 2>/dev/null; wait "$FAKE_PID" 2>/dev/null; FAKE_PID=""; }

# ---- The cases ----
# MODE: how the stand-in answers (fake_atspi.py). HEARD: the title's words the
# window says, in the language LANG; none for silence. ASKS: how many times
# the window asks. DURING: turn (the switch is turned over once the window has
# asked), early (the window ends as soon as it is up, about when its asking
# gives up: which came first is told with the result), runtime
# (DBUS_SESSION_BUS_ADDRESS is not set: the bus is found in the runtime folder).
CASES=(
  # MODE   OPTIONS          HEARD                      LANG ASKS DURING
  "true    -                Пикирующий_бомбардировщик  ru   1    -"
  "true    -                Пикирующий_бомбардировщик  ru   1    runtime"
  "true    --lang_de        Sturzflugbomber            de   1    -"
  "false   -                none                       -    1    -"
  "false   --speak          Пикирующий_бомбардировщик  ru   0    -"
  "true    --no-speak       none                       -    0    -"
  "true    --speak_--no-speak none                     -    0    -"
  "slow    -                none                       -    1    -"
  "slow    -                none                       -    1    early"
  "string  -                none                       -    1    -"
  "int     -                none                       -    1    -"
  "bare    -                none                       -    1    -"
  "error   -                none                       -    1    -"
  "absent  -                none                       -    1    -"
  "false   -                none                       -    1    turn"
  "true    -                Пикирующий_бомбардировщик  ru   1    turn"
)
# check_case WORDS LANG ASKS: what the launcher saw and what was said.
check_case() {
  python3 - "$ATSPI" "$TMP/said.jsonl" "$@" <<'PY'
import json, sys
atspi, said, words, lang, asks = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5])
seen = [json.loads(l) for l in open(atspi, encoding="utf-8")]
got = [e for e in seen if "ask" in e]
assert len(got) == asks, f"asked {len(got)} times, not {asks}: {got}"
for e in got:
    assert (e["ask"], e["interface"], e["path"], e["args"]) == (
        "Get", "org.freedesktop.DBus.Properties", "/org/a11y/bus",
        ["org.a11y.Status", "ScreenReaderEnabled"]), e
    assert not e["auto_start"], "the call may start the launcher"
heard = [json.loads(l) for l in open(said, encoding="utf-8")]
if words == "none":
    assert not heard, f"said: {heard}"
else:
    assert {"language": lang} in heard, f"not in {lang}: {heard}"
    assert any(words in e.get("say", "") for e in heard), heard
    assert all(e["language"] == lang for e in heard if "say" in e), heard
    if lang != "ru":  # the screen read in its own code page, not as Cyrillic
        assert not any("\u0400" <= ch <= "\u04ff" for e in heard for ch in e.get("say", "")), heard
PY
}

says() { grep -c '"say"' "$TMP/said.jsonl"; }

# drive_case WORDS LANG ASKS DURING NAME: one row with the window started:
# waits for its words or its asking's end, goes to the menu, ends it, checks.
drive_case() {
  local words=$1 lang=$2 asks=$3 during=$4 name=$5
  if [ "$words" != none ]; then
    heard "$TMP/said.jsonl" "$words" || fail "$name: the title was not said"
  elif [ "$during" != early ] && [ "$asks" -gt 0 ]; then
    # The window has its answer (or gave up) when its connection is gone.
    heard "$ATSPI" '"left"' || fail "$name: the window's asking did not end"
  fi
  if [ "$during" = turn ]; then
    kill -USR1 "$FAKE_PID"
    heard "$ATSPI" '"now"' || fail "$name: the switch did not turn over"
  fi
  local before
  before=$(says)
  keys space
  if [ "$words" != none ]; then  # the menu's words follow the title's
    for _ in $(seq $((WAIT * 10))); do [ "$(says)" -gt "$before" ] && break; sleep 0.1; done
    [ "$(says)" -gt "$before" ] || fail "$name: the menu was not said"
  fi
  end_app
  if check_case "$words" "$lang" "$asks"; then
    pass "$name: $([ "$words" = none ] && echo silent || echo "says '$words' in $lang")$(
      [ "$during" = early ] && sed -n 's/.*"after_ms": \([0-9]*\).*/ (it left \1 ms after asking)/p' "$ATSPI")"
  else
    fail "$name: heard $(cat "$TMP/said.jsonl"), the launcher saw $(cat "$ATSPI")"
  fi
  [ "$RC" -eq 0 ] && [ ! -s "$TMP/app.err" ] || fail "$name: code $RC, standard error: $(cat "$TMP/app.err")"
}

for row in "${CASES[@]}"; do
  read -r mode opts words lang asks during <<<"$row"
  [ "$opts" = - ] && opts="" || opts=${opts//_/ }
  words=${words//_/ }
  name="$mode${opts:+ $opts}"
  case $during in
    turn) name+=", turned over" ;;
    early) name+=", ended at once" ;;
    runtime) name+=", the bus in the runtime folder" ;;
  esac
  start_ssip said
  start_launcher "$mode"
  [ "$during" = runtime ] && unset DBUS_SESSION_BUS_ADDRESS
  # shellcheck disable=SC2086
  start_app $opts && drive_case "$words" "$lang" "$asks" "$during" "$name"
  export DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS
  stop_launcher
  stop_ssip
done

if grep -q "Activating" "$TMP/bus.log" || [ -e "$TMP/launcher-started" ]; then
  fail "asking started the launcher: $(grep Activating "$TMP/bus.log")"
else
  pass "asking never started the launcher"
fi

exit $FAILED
