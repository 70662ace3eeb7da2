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

for tool in "$CHROMIUM" "$(command -v pdftoppm)" "$(command -v zbarimg)"; do
  [ -x "$tool" ] || { echo "FAIL: ${tool:-pdftoppm or zbarimg} is not installed (scripts/install-deps.sh)"; exit 1; }
done
BASE="https://school.example/divebomb/index.html"
"$BIN/divebomb-class" worksheet 1-3 --out "$WORK/sheet" --url "$BASE" --lang en >/dev/null ||
  fail "worksheet"
ls "$WORK/sheet" | grep -qv '^worksheet.html$' && fail "left files beside the worksheet: $(ls "$WORK/sheet")"
grep -q 'src=\|href=\|@import\|url(' "$WORK/sheet/worksheet.html" && fail "the worksheet loads something"
"$CHROMIUM" --headless=new --no-sandbox --disable-gpu --no-pdf-header-footer \
  --user-data-dir="$WORK/profile" --print-to-pdf="$WORK/sheet.pdf" \
  "file://$WORK/sheet/worksheet.html" >/dev/null 2>&1 || fail "chromium could not print"
pdftoppm -r 150 -f 1 -l 1 -png "$WORK/sheet.pdf" "$WORK/page" || fail "pdftoppm"
zbarimg -q --raw "$WORK"/page-1.png 2>/dev/null | sort >"$WORK/codes"
printf '%s\n' "$BASE?variant=1&lang=en" "$BASE?variant=2&lang=en" "$BASE?variant=3&lang=en" |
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
echo "ok"
