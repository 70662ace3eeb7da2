#!/usr/bin/env bash
# The window's speech under a virtual X server, heard by a stand-in for
# speech-dispatcher (fake_ssip.py, through the real libspeechd): with --speak
# the lesson is said in Russian in order, the outcome of a flight at important
# priority after a cancel; with --lang de in German, and after Ctrl+F3 in the
# next language; a service that hangs up is
# named once and the lesson goes on; no service gives one line; without --speak
# and no screen reader, and with --no-speak, nothing connects.
# usage: speech_test.sh DIVEBOMB
set -uo pipefail

WINDOW=$1
DATA=$(dirname "$WINDOW")
HERE=$(dirname "$0")

# shellcheck source=tests/speech_session.sh
source "$HERE/speech_session.sh"

# ---- --speak: the lesson, heard in order ----
start_ssip lesson
LOG="$TMP/lesson.jsonl"
if start_app --speak; then
  heard "$LOG" "Пикирующий бомбардировщик" || fail "the title was not said"
  keys space; heard "$LOG" "МЕНЮ: Заставка" || fail "the menu was not said"
  keys Down; heard "$LOG" '"say": "Полное условие' || fail "a menu move was not said"
  keys Down Return; heard "$LOG" "Введите, пожалуйста" || fail "the short statement was not said"
  keys 1 0 0 0 Return; heard "$LOG" "Промах!" || fail "the miss was not said"
  keys space; heard "$LOG" "МЕНЮ: Заставка, Полное условие" || fail "the menu again"
  end_app
  [ "$RC" -eq 0 ] && pass "the lesson ends with code 0" || fail "code $RC: $(cat "$TMP/app.err")"
  python3 - "$LOG" <<'PY' && pass "said in Russian, in order, the miss interrupting" || fail "what was said: $(cat "$LOG")"
import json, sys
said = [json.loads(l) for l in open(sys.argv[1], encoding="utf-8")]
texts = [e["say"] for e in said if "say" in e]
assert {"language": "ru"} in said, "no language"
def at(t):
    return next(i for i, s in enumerate(texts) if t in s)
order = [at(t) for t in ("Пикирующий", "МЕНЮ", "Полное условие", "Введите", "Промах!")]
assert order == sorted(order), order
for e in said:
    if "say" in e:
        assert e["language"] == "ru", e
        assert e["priority"] == ("important" if "Промах!" in e["say"] else "message"), e
i = said.index(next(e for e in said if "Промах!" in e.get("say", "")))
assert said[i - 1] == {"cancel": "SELF"}, said[i - 1]
assert any(s == "1" for s in texts), "the typed digit"
PY
  [ -s "$TMP/app.err" ] && fail "standard error: $(cat "$TMP/app.err")"
fi
stop_ssip

# ---- --lang de: the voice speaks the lesson's language ----
start_ssip german
if start_app --speak --lang de; then
  heard "$TMP/german.jsonl" "Sturzflugbomber" || fail "the German title was not said"
  keys space
  end_app
  python3 - "$TMP/german.jsonl" <<'PY' && pass "with --lang de the words are said in German" || fail "what was said: $(cat "$TMP/german.jsonl")"
import json, sys
said = [json.loads(l) for l in open(sys.argv[1], encoding="utf-8")]
assert {"language": "de"} in said, "no language"
assert all(e["language"] == "de" for e in said if "say" in e), said
PY
fi
stop_ssip

# ---- Ctrl+F3: the lesson starts again in English, and so does the voice ----
start_ssip switched
if start_app --speak; then
  heard "$TMP/switched.jsonl" "Пикирующий бомбардировщик" || fail "the title was not said"
  keys ctrl+F3
  heard "$TMP/switched.jsonl" '"say": "Dive Bomber' || fail "the English title was not said"
  keys space
  end_app
  python3 - "$TMP/switched.jsonl" <<'PY' && pass "after Ctrl+F3 the words are said in English" || fail "what was said: $(cat "$TMP/switched.jsonl")"
import json, sys
said = [json.loads(l) for l in open(sys.argv[1], encoding="utf-8")]
i = said.index({"language": "en"})
assert said[i - 1] == {"cancel": "SELF"}, said[i - 1]
assert all(e["language"] == "ru" for e in said[:i] if "say" in e), said
after = [e for e in said[i:] if "say" in e]
assert after and all(e["language"] == "en" for e in after), said
PY
fi
stop_ssip

# ---- A service that hangs up: one line, and the lesson goes on ----
start_ssip gone --hang-up-after 2
if start_app --speak; then
  heard "$TMP/gone.jsonl" "Пикирующий" || fail "the title was not said"
  keys space Down Down
  for _ in $(seq $((WAIT * 10))); do grep -q "speech stopped" "$TMP/app.err" && break; sleep 0.1; done
  keys Down
  end_app
  [ "$RC" -eq 0 ] && [ "$(grep -c . "$TMP/app.err")" -eq 1 ] &&
    grep -q "^divebomb: speech stopped: " "$TMP/app.err" &&
    pass "a service that hangs up: $(cat "$TMP/app.err")" ||
    fail "hang-up: code $RC, standard error: $(cat "$TMP/app.err")"
fi
stop_ssip

# ---- No service: one line with --speak ----
export SPEECHD_ADDRESS="unix_socket:$TMP/nothing.sock"
if start_app --speak; then
  for _ in $(seq $((WAIT * 10))); do [ -s "$TMP/app.err" ] && break; sleep 0.1; done
  keys space
  end_app
  [ "$RC" -eq 0 ] && [ "$(grep -c . "$TMP/app.err")" -eq 1 ] && grep -q "^divebomb: no speech: " "$TMP/app.err" &&
    pass "no service: $(cat "$TMP/app.err")" || fail "no service: code $RC, $(cat "$TMP/app.err")"
fi

# ---- No screen reader, or --no-speak: nothing connects ----
for args in "" "--no-speak" "--speak --no-speak"; do
  start_ssip quiet
  # shellcheck disable=SC2086
  if start_app $args; then
    keys space
    end_app
    [ "$RC" -eq 0 ] && [ ! -s "$TMP/quiet.jsonl" ] && [ ! -s "$TMP/app.err" ] &&
      pass "silent with '${args}'" || fail "with '$args': code $RC, heard $(cat "$TMP/quiet.jsonl") $(cat "$TMP/app.err")"
  fi
  stop_ssip
done

exit $FAILED
