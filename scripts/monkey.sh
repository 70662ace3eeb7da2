#!/usr/bin/env bash
# Monkey test: random key scripts, one a seed, over the whole program in the
# headless runner of the sanitizer build, with and without `b` and now and
# then with an allocation made to fail. Each run must end with code 0 or 203,
# leave no sanitizer report, stay within bounds of real and virtual time and
# of peak memory (the same for a long script as for a short one). A failing
# seed is printed with the command that replays it.
#   scripts/monkey.sh [-k TOTAL_KEYS] [-n KEYS_A_RUN] [-s FIRST_SEED] [-j JOBS] [-b BUILD_DIR]
#   scripts/monkey.sh -r SEED [-n KEYS_A_RUN] [-b BUILD_DIR]     (replay one seed)
# Defaults: 30000 keys, 1000 a run, seed 1, 4 jobs, build-asan (built here
# with -DDIVEBOMB_SANITIZE=ON when missing).
set -euo pipefail
cd "$(dirname "$0")/.."

total=30000 per_run=1000 first=1 jobs=4 build=build-asan replay=""
while getopts "k:n:s:j:b:r:" opt; do
  case "$opt" in
    k) total=$OPTARG ;; n) per_run=$OPTARG ;; s) first=$OPTARG ;; j) jobs=$OPTARG ;;
    b) build=$OPTARG ;; r) replay=$OPTARG ;;
    *) sed -n '2,12p' "$0"; exit 2 ;;
  esac
done

real_limit_s=120     # one run, under the sanitizers
rss_margin_kb=65536  # above a run that quits at once

if [ ! -x "$build/bin/divebomb-headless" ]; then
  cmake -S . -B "$build" -G Ninja -DDIVEBOMB_SANITIZE=ON >/dev/null
fi
cmake --build "$build" --target divebomb-headless divebomb_assets >/dev/null
exe="$(realpath "$build/bin/divebomb-headless")"
data="$(realpath "$build/bin")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A small quarantine: peak memory then shows what the program holds.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:exitcode=86:quarantine_size_mb=8"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:exitcode=87"

# A 31-bit linear congruential generator in shell arithmetic: the same
# scripts on every machine.
rng=0
next() { rng=$(((rng * 1103515245 + 12345) % 2147483648)); }

# Writes the key script of a seed to $2 and sets `waits` to its total pause.
# Every 20 keys a shot marks how far the program got: a run ends early when
# the keys leave the menu, and only the keys the program took are counted.
make_script() {
  local seed=$1 out=$2 i r ms
  local -a nav=(Left Right Home End Del Ins Tab F1 F10 PgUp PgDn)
  rng=$seed
  next
  waits=0
  local -a tokens=()
  for ((i = 0; i < per_run; ++i)); do
    if ((i % 20 == 0)); then tokens+=("shot:k$i"); fi
    next
    r=$(((rng >> 8) % 1000))
    if ((r < 170)); then tokens+=(Down)
    elif ((r < 250)); then tokens+=(Up)
    elif ((r < 420)); then tokens+=(Enter)
    elif ((r < 550)); then tokens+=(Space)
    elif ((r < 560)); then tokens+=(Esc)
    elif ((r < 700)); then next; tokens+=("type:$(((rng >> 8) % 10))")
    elif ((r < 740)); then tokens+=(Backspace)
    elif ((r < 800)); then next; tokens+=("${nav[$(((rng >> 8) % ${#nav[@]}))]}")
    elif ((r < 840)); then next; tokens+=("char:$(((rng >> 8) % 256))")
    elif ((r < 940)); then next; ms=$(((rng >> 8) % 200)); waits=$((waits + ms)); tokens+=("wait:$ms")
    elif ((r < 998)); then next; ms=$(((rng >> 8) % 12000)); waits=$((waits + ms)); tokens+=("wait:$ms")
    else tokens+=(close)
    fi
  done
  tokens+=("shot:k$per_run")
  printf '%s\n' "${tokens[@]}" >"$out"
}

# The runner's arguments for a seed beyond its script: odd seeds blink, one
# in seven has an allocation fail.
seed_args() {
  local seed=$1
  extra=()
  if ((seed % 7 == 3)); then extra+=(--fail-alloc $((1 + seed % 13))); fi
  extra+=(--)
  if ((seed % 2 == 1)); then extra+=(b); fi
}

# Runs one seed; prints "ok SEED KEYS_TAKEN RSS_KB" or "FAIL SEED reason".
run_seed() {
  local seed=$1 dir="$work/$1"
  mkdir -p "$dir/out"
  make_script "$seed" "$dir/keys"
  seed_args "$seed"
  local code=0
  /usr/bin/time -f "%M" -o "$dir/rss" timeout "$real_limit_s" \
    "$exe" --data "$data" --out "$dir/out" --events exit --keys-file "$dir/keys" "${extra[@]}" \
    >/dev/null 2>"$dir/stderr" || code=$?
  local rss reason=""
  rss=$(tail -1 "$dir/rss")
  if ((code == 124)); then reason="no end after ${real_limit_s} s of real time"
  elif grep -qE "AddressSanitizer|LeakSanitizer|runtime error:" "$dir/stderr"; then
    reason="sanitizer report: $(grep -m1 -E "AddressSanitizer|LeakSanitizer|runtime error:" "$dir/stderr")"
  elif ((code != 0 && code != 203)); then reason="exit code $code"
  else
    # The virtual clock: the pauses, ten seconds of a polling screen for each
    # key (a flight and its prompt take less), and the runner's idle close.
    local t limit=$((waits + (per_run + 1) * 10000))
    t=$(sed -n 's/.*"t":\([0-9]*\),"event":"exit".*/\1/p' "$dir/out/events.jsonl")
    if [ -z "$t" ]; then reason="no exit event"
    elif ((t > limit)); then reason="virtual time $t ms beyond $limit ms"
    elif ((rss > base_rss + rss_margin_kb)); then reason="peak memory $rss KB (a run that quits at once: $base_rss KB)"
    fi
  fi
  if [ -n "$reason" ]; then
    echo "FAIL $seed $reason"
    echo "  replay: scripts/monkey.sh -r $seed -n $per_run -b $build"
    sed -n '1,20p' "$dir/stderr" | sed 's/^/  | /'
  else
    local taken
    taken=$(find "$dir/out" -name 'k*.pal' | sed 's|.*/k\([0-9]*\)\.pal$|\1|' | sort -n | tail -1)
    echo "ok $seed ${taken:-0} $rss"
  fi
  rm -rf "$dir"
}

/usr/bin/time -f "%M" -o "$work/base.rss" "$exe" --data "$data" --keys "Space Esc" >/dev/null
base_rss=$(tail -1 "$work/base.rss")

if [ -n "$replay" ]; then
  make_script "$replay" "$work/keys"
  seed_args "$replay"
  cp "$work/keys" "monkey-$replay.keys"
  echo "$exe --data $data --events exit --keys-file monkey-$replay.keys ${extra[*]}"
  result=$(run_seed "$replay")
  echo "$result"
  [[ "$result" == ok* ]]
  exit
fi

# Memory stays flat on a long run too: 150 flights, each with a minute at its
# closing prompt (the siren and the palette cycle log an event a millisecond).
long="Space Down Down"
for ((i = 0; i < 150; ++i)); do long+=" Enter type:3000 Enter wait:69000 Space"; done
echo "$long Esc" >"$work/long.keys"
mkdir -p "$work/long"
/usr/bin/time -f "%M" -o "$work/long.rss" \
  "$exe" --data "$data" --out "$work/long" --keys-file "$work/long.keys" -- b >/dev/null
long_rss=$(tail -1 "$work/long.rss")
rm -rf "$work/long"
echo "monkey: 150 flights with a minute at each prompt: peak memory $long_rss KB"
if ((long_rss > base_rss + rss_margin_kb)); then
  echo "FAIL the long run's peak memory $long_rss KB (a run that quits at once: $base_rss KB)"
  exit 1
fi

# Seeds in batches of `jobs` runs at once, until the program has taken the
# keys asked for.
start=$(date +%s)
results="$work/results"
touch "$results"
seed=$first
taken() { awk '$1 == "ok" { n += $3 } END { print n + 0 }' "$results"; }
while (($(taken) < total)); do
  for ((k = 0; k < jobs; ++k)); do
    run_seed $((seed + k)) >>"$results" &
  done
  wait
  seed=$((seed + jobs))
  if grep -q '^FAIL' "$results"; then break; fi
done
fails=$(grep -c '^FAIL' "$results" || true)
grep -A21 '^FAIL' "$results" || true
max_rss=$(awk '$1 == "ok" { if ($4 > m) m = $4 } END { print m + 0 }' "$results")
echo "monkey: $((seed - first)) runs (seeds $first to $((seed - 1))), $(taken) keys taken, $fails failing;" \
  "peak memory ${max_rss} KB (a run that quits at once: ${base_rss} KB); $(($(date +%s) - start)) s"
((fails == 0))
