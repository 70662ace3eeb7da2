#!/usr/bin/env bash
# Adding a language is its catalogue, a row of the table and, for a code page
# the program lacks, that code page's table: in a copy of the sources this
# test adds Latin (code page 437, which the program lacks) with nothing else
# changed, builds it, and finds the language in --lang's list, the usage text,
# the room and glyph tests, the desktop entry and a whole headless lesson.
# usage: add_language_test.sh SOURCE_DIR
set -uo pipefail
SRC=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
FAILED=0
pass() { echo "ok: $*"; }
fail() { echo "FAIL: $*"; FAILED=1; }

# The sources as they are, without build folders, as a repository of its own
# so that what the test changes can be listed.
TREE=$WORK/src
mkdir -p "$TREE"
(cd "$SRC" && git ls-files --cached --others --exclude-standard -z | grep -zv 'node_modules' |
  tar cf - --null --no-recursion -T -) | tar xf - -C "$TREE" || { echo "FAIL: copying the sources"; exit 1; }
git -C "$TREE" init -q && git -C "$TREE" add -A && git -C "$TREE" -c user.name=t -c user.email=t@t commit -qm base ||
  { echo "FAIL: git in the copy"; exit 1; }

# The language: its row, its code page's table, a small catalogue.
printf 'la      437        alt      ,        Lingua Latina\n' >>"$TREE/src/lang/languages.tsv"
python3 - "$TREE/src/pc/cp_437.cpp" <<'PY'
import sys
codes = [ord(bytes([b]).decode('cp437')) for b in range(128, 256)]
rows = '\n'.join('    ' + ' '.join('0x%04X,' % c for c in codes[i:i + 12]) for i in range(0, 128, 12))
open(sys.argv[1], 'w').write('// Code page 437 (the IBM PC\'s own).\n// The Unicode of its codes 128-255.\n'
                             '#include "pc/code_page.h"\n\nnamespace pc {\n\n'
                             'extern const CodePage kCp437 = {437, {{\n' + rows + '\n}}};\n\n}  // namespace pc\n')
PY
# The catalogue: the English one's texts (which code page 437 has), with the
# program's name and the menu's Exit in Latin.
python3 - "$TREE/po/en.po" "$TREE/po/la.po" <<'PY'
import re, sys
s = open(sys.argv[1], encoding='utf-8').read()
s = s.replace('"Language: en\\n"', '"Language: la\\n"')
for source, latin in (('Пикирующий бомбардировщик', 'Bombardarius praeceps'), ('Выход', 'Exitus')):
    s = re.sub(r'(\nmsgid "%s"\nmsgstr )".*"' % source, r'\1"%s"' % latin, s)
open(sys.argv[2], 'w', encoding='utf-8').write(s)
PY
changed=$(git -C "$TREE" status --porcelain | sort | tr '\n' ' ')
[ "$changed" = " M src/lang/languages.tsv ?? po/la.po ?? src/pc/cp_437.cpp " ] &&
  pass "the language is its row, its catalogue and its code page's table: $changed" ||
  fail "the test changed other files: $changed"

B=$WORK/build
if ! { cmake -S "$TREE" -B "$B" -G Ninja -DDIVEBOMB_WINDOW=OFF -DCMAKE_BUILD_TYPE=Release &&
  cmake --build "$B" -j4 --target divebomb-headless divebomb-class translation_rooms_test glyphs_test \
    divebomb_packaging_texts divebomb_assets; } >"$WORK/build.log" 2>&1; then
  echo "FAIL: the build with the new language:"
  tail -20 "$WORK/build.log"
  exit 1
fi
BIN=$B/bin

out=$("$BIN/divebomb-headless" --lang xx 2>&1)
[[ $out == *"la (Lingua Latina)"* ]] && pass "--lang's list names it: $out" || fail "--lang xx: $out"
out=$("$BIN/divebomb-headless" --help 2>&1)
[[ $out == *"la (Lingua Latina)"* ]] && pass "divebomb-headless --help names it" || fail "--help: $out"
out=$("$BIN/divebomb-class" 2>&1)
[[ $out == *"la (Lingua Latina)"* ]] && pass "the teacher's tool's usage names it" || fail "divebomb-class: $out"
for t in translation_rooms_test glyphs_test; do
  out=$("$BIN/$t" --gtest_filter='*/la' 2>&1)
  [[ $? -eq 0 && $out == *"[  PASSED  ]"* && $out != *"0 tests"* ]] && pass "$t takes it: $(grep -c '^\[       OK' <<<"$out") tests" ||
    fail "$t --gtest_filter='*/la': $out"
done
grep -qx 'Name\[la\]=Bombardarius praeceps' "$B"/packaging/*.desktop && pass "the desktop entry has Name[la]" ||
  fail "the desktop entry: $(grep '^Name' "$B"/packaging/*.desktop)"
if "$BIN/divebomb-headless" --lang la --data "$BIN" --out "$WORK/shots" \
  --keys "Space shot:menu Down Enter Esc Down Down Down Enter Space Esc" >/dev/null 2>"$WORK/run.err"; then
  grep -q "Exitus" "$WORK/shots/menu.txt" && pass "a whole lesson runs in it, its menu in Latin" ||
    fail "the menu: $(cat "$WORK/shots/menu.txt")"
else
  fail "the lesson in Latin: $(cat "$WORK/run.err")"
fi

[ $FAILED -eq 0 ] && echo "add language test passed" || echo "add language test FAILED"
exit $FAILED
