# Sourced by the tests of the window's speech: a virtual X server, a private
# runtime folder and no session bus, the stand-in for speech-dispatcher
# (fake_ssip.py, reached by the real libspeechd), and the window driven by keys.
# shellcheck shell=bash
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "skipped: Xvfb is not installed"
  exit 0
fi
for tool in xdotool python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is not installed"; exit 1; }
done
[ -e /usr/lib/x86_64-linux-gnu/libspeechd.so.2 ] || ldconfig -p | grep -q libspeechd.so.2 ||
  { echo "FAIL: libspeechd.so.2 is not installed (libspeechd2)"; exit 1; }

MORE_PID_VARS="SSIP_PID ${MORE_PID_VARS:-}"
# shellcheck source=tests/xvfb_session.sh
source "$HERE/xvfb_session.sh"

export LSAN_OPTIONS="suppressions=$HERE/lsan_window.supp:print_suppressions=0:fast_unwind_on_malloc=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export SDL_AUDIODRIVER=dummy
# No session bus and a private runtime folder: no screen reader is found, and
# libspeechd's default socket is not the user's. The desktop's language is
# none: the lesson speaks Russian unless --lang says otherwise.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS LC_ALL LC_MESSAGES LANGUAGE
export LANG=C.UTF-8
export XDG_RUNTIME_DIR="$TMP/run" HOME="$TMP/home"
mkdir -m 700 -p "$XDG_RUNTIME_DIR" "$HOME"

start_xvfb

start_ssip() {  # start_ssip NAME [--hang-up-after N]: the stand-in at $TMP/NAME.sock
  local name=$1; shift
  : >"$TMP/$name.jsonl"
  rm -f "$TMP/$name.sock"  # a stand-in before under the same name leaves its socket
  python3 "$HERE/fake_ssip.py" "$TMP/$name.sock" "$TMP/$name.jsonl" "$@" &
  SSIP_PID=$!
  for _ in $(seq $((WAIT * 20))); do [ -S "$TMP/$name.sock" ] && break; sleep 0.05; done
  [ -S "$TMP/$name.sock" ] || fail "the SSIP stand-in did not start"
  export SPEECHD_ADDRESS="unix_socket:$TMP/$name.sock"
}
stop_ssip() { kill "$SSIP_PID" 2>/dev/null; wait "$SSIP_PID" 2>/dev/null; SSIP_PID=""; }

start_app() {  # start_app ARGS...: the window in the background, its id in WID
  "$WINDOW" --data "$DATA" "$@" >"$TMP/app.out" 2>"$TMP/app.err" &
  APP_PID=$!
  find_window "$@"
}
keys() { timeout 5 xdotool key --delay 30 "$@"; }
end_app() {  # end_app: Esc in the menu; the exit code in RC
  keys Escape
  for _ in $(seq $((WAIT * 10))); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$APP_PID" 2>/dev/null; then
    fail "divebomb did not end on Esc"; kill "$APP_PID"
  fi
  wait "$APP_PID"; RC=$?; APP_PID=""
}
# heard FILE TEXT: waits up to WAIT seconds until FILE (a stand-in's log)
# holds TEXT.
heard() {
  for _ in $(seq $((WAIT * 10))); do grep -qF -- "$2" "$1" && return 0; sleep 0.1; done
  return 1
}
