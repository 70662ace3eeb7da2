#!/usr/bin/env bash
# The closing prompt's pace as heard: the window's speaker through SDL's disk
# audio driver after a missed bomb, where the siren steps 25 Hz a polling pass
# between 475 and 2025 Hz (124 passes a sweep). Prints the sweep period found
# in the audio, and the passes a second it gives (1000 when one pass is one
# millisecond), RUNS times. The disk driver writes its buffers at its own pace,
# so the audio's seconds are measured against the wall clock: the samples
# written from the window's appearance to the end (within about 1 %).
# usage: bench/siren_pace.sh [DIVEBOMB] [RUNS]
set -euo pipefail

WINDOW=${1:-build/bin/divebomb}
RUNS=${2:-3}
DATA=$(dirname "$WINDOW")
source "$(dirname "$0")/xsession.sh"

for _ in $(seq "$RUNS"); do
  export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$TMP/speaker.raw"
  rm -f "$SDL_DISKAUDIOFILE"
  start_pinned "$TMP/app.err" "$WINDOW" --data "$DATA"
  app=$STARTED_PID
  wid=$(window_of "$app")
  t0=$(date +%s%N)
  xdotool windowfocus --sync "$wid"
  sleep 0.5
  for key in space Down Down Return 1 0 0 0 Return; do xdotool key "$key"; sleep 0.3; done
  sleep 12
  stop "$app"
  t1=$(date +%s%N)
  python3 - "$SDL_DISKAUDIOFILE" $(((t1 - t0) / 1000)) <<'PY'
import array, statistics, sys
a = array.array('f')
with open(sys.argv[1], 'rb') as f:
    a.frombytes(f.read())
rate = len(a) / (int(sys.argv[2]) / 1e6)  # samples a wall-clock second
# The last 3 s: the closing prompt. Upward zero crossings give the frequency.
a = a[-int(3 * rate):]
ups = [i for i in range(1, len(a)) if a[i - 1] < 0 <= a[i]]
track = [((ups[k] + ups[k + 1]) / 2 / rate, rate / (ups[k + 1] - ups[k])) for k in range(len(ups) - 1)]
# Each sweep has one low point: the lowest frequency between crossings of 1000 Hz.
lows, run = [], []
for t, f in track:
    if f < 1000:
        run.append((f, t))
    elif run:
        lows.append(min(run)[1]); run = []
periods = [b - a for a, b in zip(lows, lows[1:])][1:]
if not periods:
    print("siren_pace: no sweep found"); sys.exit(1)
p = statistics.median(periods)
print(f"sweep period {p * 1000:.1f} ms (min {min(periods) * 1000:.1f}, max {max(periods) * 1000:.1f}, "
      f"{len(periods)} sweeps): {124 / p:.0f} passes/s (audio clock {rate:.0f} samples/s)")
PY
done
