#!/usr/bin/env bash
# Key to photon: from a key's X event to the present of the frame that shows
# what the key did, read from the window's own trace (DIVEBOMB_TRACE_PRESENT=1:
# X event times, the generation the program leaves the screen at when it
# blocks for the next key, and every present with its generation). Menu moves
# (Down and Up, each with the click's two 5 ms pauses) and digits typed into
# the answer field, COUNT of each.
# usage: bench/key_photon.sh [DIVEBOMB] [COUNT]
set -euo pipefail

WINDOW=${1:-build/bin/divebomb}
COUNT=${2:-12}
DATA=$(dirname "$WINDOW")
source "$(dirname "$0")/xsession.sh"

# latencies TRACE FROM: one line a key after line FROM of the trace: the ms
# from the X event to the first frame shown, and to the frame that shows the
# key's effect (the first present at or past the generation of the next wait).
latencies() {
  awk -v from="$2" 'NR > from {
      n++; kind[n] = $1; t[n] = $2; g[n] = $3
    }
    END {
      for (i = 1; i <= n; i++) {
        if (kind[i] != "xkey") continue
        first = ""; done = ""; want = ""
        for (j = i + 1; j <= n && kind[j] != "xkey"; j++) {
          if (kind[j] == "present" && first == "") first = t[j]
          if (kind[j] == "wait" && want == "") want = g[j]
          if (kind[j] == "present" && want != "" && g[j] + 0 >= want + 0) { done = t[j]; break }
        }
        if (done != "") printf "%.2f %.2f\n", (first - t[i]) / 1000, (done - t[i]) / 1000
      }
    }' "$1"
}

summary() {  # summary NAME: min, median, max of the effect column
  sort -n -k2 | awk -v name="$1" '{ f[NR] = $1; e[NR] = $2 }
    END {
      if (NR == 0) { print name ": no keys traced"; exit 1 }
      printf "%-22s %2d keys: effect shown %.1f / %.1f / %.1f ms (min / median / max); first frame after the key %.1f ms median\n",
        name, NR, e[1], e[int((NR + 1) / 2)], e[NR], f[int((NR + 1) / 2)]
    }'
}

export DIVEBOMB_TRACE_PRESENT=1
start_pinned "$TMP/trace" "$WINDOW" --data "$DATA"
app=$STARTED_PID
wid=$(window_of "$app")
xdotool windowfocus --sync "$wid"
sleep 0.5
xdotool key space
sleep 1
from=$(wc -l <"$TMP/trace")
pos=0  # entries below the first
for i in $(seq "$COUNT"); do
  if [ $(((i - 1) / 6 % 2)) -eq 0 ]; then xdotool key Down; pos=$((pos + 1)); else xdotool key Up; pos=$((pos - 1)); fi
  sleep 0.4
done
sleep 0.5
latencies "$TMP/trace" "$from" | summary "menu move"

# The short statement: the answer field. Each digit is taken back with
# Backspace so the field never fills.
while [ $pos -gt 0 ]; do xdotool key Up; pos=$((pos - 1)); sleep 0.1; done
xdotool key Down Down Return
sleep 1
from=$(wc -l <"$TMP/trace")
for i in $(seq "$COUNT"); do
  xdotool key $((i % 10))
  sleep 0.4
  from_bs=$(wc -l <"$TMP/trace")
  xdotool key BackSpace
  sleep 0.4
  # Only the digits count: drop the Backspace's lines.
  sed -n "$((from + 1)),${from_bs}p" "$TMP/trace" >>"$TMP/digits"
  from=$(wc -l <"$TMP/trace")
done
latencies "$TMP/digits" 0 | summary "digit in answer field"
stop "$app"
