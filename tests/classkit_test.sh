#!/usr/bin/env bash
# The teacher's tool from its command line: the key's forms and a failed
# standard output, and a worksheet printed by Chromium whose QR codes decode
# (zbarimg) to each card's address and whose cards show each variant's numbers.
# Skipped (code 77) when Chromium, pdftoppm or zbarimg are missing.
# usage: classkit_test.sh BIN_DIR
set -uo pipefail
BIN=$1
CHROMIUM=${DIVEBOMB_CHROMIUM:-/usr/bin/chromium}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The key: N alone is N-N; a standard output that takes nothing is an error.
"$BIN/divebomb-class" key 5 --csv >"$WORK/k5" || fail "key 5"
"$BIN/divebomb-class" key 5-5 --csv >"$WORK/k55" || fail "key 5-5"
cmp -s "$WORK/k5" "$WORK/k55" || fail "key 5 differs from key 5-5"
"$BIN/divebomb-class" key 0-0 --csv >/dev/full 2>"$WORK/err"
[ $? = 1 ] || fail "key to /dev/full did not exit 1"
grep -q "cannot write standard output" "$WORK/err" || fail "no message for /dev/full: $(cat "$WORK/err")"
"$BIN/divebomb-class" key 3-1 >/dev/null 2>&1
[ $? = 2 ] || fail "key 3-1 was not refused with 2"

# The manual page renders without warnings.
if command -v man >/dev/null; then
  err=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$BIN/../packaging/divebomb-class.1" 2>&1 >/dev/null)
  [ -z "$err" ] || fail "man divebomb-class.1: $err"
fi

# The summary reads regular files only: a device that never ends and a pipe
# that never answers are refused by name.
mkfifo "$WORK/fifo"
for log in /dev/zero "$WORK/fifo"; do
  timeout 10 "$BIN/divebomb-class" summary "$log" >/dev/null 2>"$WORK/err"
  rc=$?
  [ $rc = 1 ] && grep -q "cannot read $log: not a regular file" "$WORK/err" ||
    fail "summary $log: code $rc, $(cat "$WORK/err")"
done
# The cards' address: http(s) only, and short enough for a card's QR code.
long="https://school.example/$(printf 'x%.0s' $(seq 200))"
for url in "javascript:alert(1)" "data:text/html,x" "$long"; do
  "$BIN/divebomb-class" worksheet 1 --out "$WORK/bad" --url "$url" >/dev/null 2>"$WORK/err"
  rc=$?
  [ $rc = 2 ] && grep -q "http:// or https://\|at most 213 bytes, so this one at most 193" "$WORK/err" &&
    [ ! -e "$WORK/bad" ] || fail "worksheet --url ${url:0:30}: code $rc, $(cat "$WORK/err")"
done

for tool in "$CHROMIUM" "$(command -v pdftoppm)" "$(command -v zbarimg)"; do
  [ -x "$tool" ] || { echo "FAIL: ${tool:-pdftoppm or zbarimg} is not installed (scripts/install-deps.sh)"; exit 1; }
done
BASE="https://school.example/divebomb/index.html"
"$BIN/divebomb-class" worksheet 1-3 --out "$WORK/sheet" --url "$BASE" --lang en --exam >/dev/null ||
  fail "worksheet"
ls "$WORK/sheet" | grep -qv '^worksheet.html$' && fail "left files beside the worksheet: $(ls "$WORK/sheet")"
grep -q 'src=\|href=\|@import\|url(' "$WORK/sheet/worksheet.html" && fail "the worksheet loads something"
"$CHROMIUM" --headless=new --no-sandbox --disable-gpu --no-pdf-header-footer \
  --user-data-dir="$WORK/profile" --print-to-pdf="$WORK/sheet.pdf" \
  "file://$WORK/sheet/worksheet.html" >/dev/null 2>&1 || fail "chromium could not print"
pdftoppm -r 150 -f 1 -l 1 -png "$WORK/sheet.pdf" "$WORK/page" || fail "pdftoppm"
zbarimg -q --raw "$WORK"/page-1.png 2>/dev/null | sort >"$WORK/codes"
printf '%s\n' "$BASE?variant=1&lang=en&exam" "$BASE?variant=2&lang=en&exam" "$BASE?variant=3&lang=en&exam" |
  sort >"$WORK/want"
diff "$WORK/want" "$WORK/codes" || fail "the QR codes are not the cards' addresses"
# Each card's numbers, from the key's own CSV.
pdftotext -layout "$WORK/sheet.pdf" "$WORK/sheet.txt" || fail "pdftotext"
"$BIN/divebomb-class" key 1-3 --csv | tail -n +2 | while IFS=, read -r n h v a _; do
  grep -q "Variant $n" "$WORK/sheet.txt" || fail "no card for variant $n"
  for number in "$h m" "$v m/s" "$a°"; do
    grep -q "$number" "$WORK/sheet.txt" || fail "variant $n: $number is not on the sheet"
  done
done || exit 1
# Each card gives g and shows its cut mark; the key heads its window column as such.
[ "$(grep -o 'g = 9.81 m/s²' "$WORK/sheet.txt" | wc -l)" = 3 ] || fail "not every card gives g"
[ "$(grep -o '✂' "$WORK/sheet.txt" | wc -l)" = 3 ] || fail "the cut marks do not print: $(grep -c '✂' "$WORK/sheet.txt")"
grep -q "Answer: s = …" "$WORK/sheet.txt" && fail "the key's window column is headed as the answer"
echo "ok"
