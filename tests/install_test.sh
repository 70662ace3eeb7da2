#!/usr/bin/env bash
# cmake --install into a staging folder (DESTDIR): every installed file is in
# place, the installed headless program run from an empty folder finds its data
# and flies the demonstration to a hit, and the desktop entry, the metainfo and
# the manual pages pass their validators (each skipped only when its tool is
# not installed).
# usage: install_test.sh CMAKE BUILD_DIR APP_ID
set -uo pipefail

CMAKE=$1
BUILD=$2
APP_ID=$3
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
STAGE=$TMP/stage
FAILED=0
fail() { echo "FAIL: $*"; FAILED=1; }
pass() { echo "ok: $*"; }

DESTDIR=$STAGE "$CMAKE" --install "$BUILD" --prefix /usr >"$TMP/install.log" 2>&1 ||
  { echo "FAIL: cmake --install"; cat "$TMP/install.log"; exit 1; }
USR=$STAGE/usr

# ---- The installed files ----
missing=""
for f in bin/divebomb-headless \
    share/divebomb/{airplane,airplan2,airplan3,bomb}.{and,xor} \
    share/divebomb/{youwon,youlost,cloud,target}.pxe share/divebomb/physics.pcx \
    "share/applications/$APP_ID.desktop" "share/metainfo/$APP_ID.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$APP_ID.svg" \
    share/man/man6/divebomb.6.gz share/man/man6/divebomb-headless.6.gz \
    share/doc/divebomb/copyright share/doc/divebomb/changelog.gz; do
  [ -f "$USR/$f" ] || missing="$missing $f"
done
for n in 16 24 32 48 64 128 256; do
  f="share/icons/hicolor/${n}x${n}/apps/$APP_ID.png"
  [ -f "$USR/$f" ] || { missing="$missing $f"; continue; }
  size=$(od -An -tu1 -j16 -N8 "$USR/$f" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
  [ "$size" = "${n}x${n}" ] || fail "$f is $size"
done
[ -z "$missing" ] && pass "every file is installed" || fail "not installed:$missing"

# ---- The class server finds the installed web build ----
if [ -f "$BUILD/web/index.html" ]; then
  for f in index.html lab.lzma.bin lang-de.bin sw.js lab_panel.js; do
    [ -f "$USR/share/divebomb/web/$f" ] || fail "the web build's $f is not installed"
  done
  [ -e "$USR/share/divebomb/web/teacher.html" ] && fail "the web build's teacher.html is installed"
  "$USR/bin/divebomb-class" serve --port 0 --host 127.0.0.1 --db "$TMP/class.sqlite" >"$TMP/serve.out" 2>&1 &
  serve=$!
  for _ in $(seq 50); do grep -q "Pupils open" "$TMP/serve.out" && break; sleep 0.1; done
  url=$(grep -o 'http://127.0.0.1:[0-9]*' "$TMP/serve.out" | head -1)
  page=$(curl -s "$url/index.html" 2>/dev/null || python3 -c "import urllib.request,sys; print(urllib.request.urlopen(sys.argv[1]).read().decode())" "$url/index.html")
  kill "$serve"
  wait "$serve" 2>/dev/null
  case "$page" in
    *class/pupil.js*) pass "the installed class server serves the installed pupils' page" ;;
    *) fail "the installed class server: $(cat "$TMP/serve.out")" ;;
  esac
else
  echo "skipped: the class server's web build ($BUILD/web is not built)"
fi

# ---- The installed program finds its data from another folder ----
mkdir -p "$TMP/elsewhere" && cd "$TMP/elsewhere"
"$USR/bin/divebomb-headless" --out out --keys "Space Down Down Down Enter wait:12000 shot:hit Space Esc" >/dev/null
rc=$?
[ $rc -eq 0 ] && pass "the demonstration ends with code 0" || fail "the demonstration gave code $rc"
if grep -q '"event":"missing"' out/events.jsonl 2>/dev/null; then
  fail "data files were not found:"; grep missing out/events.jsonl
fi
# The hit: no grey of the tank left in its box, the explosion's colour 9 at
# the point of impact (the .idx file holds one colour number a pixel).
if [ -f out/hit.idx ]; then
  greys=$(od -An -v -tu1 -w640 out/hit.idx |
    awk 'NR >= 418 && NR <= 459 { for (i = 475; i <= 515; i++) if ($i == 7 || $i == 8) g++ } END { print g + 0 }')
  flash=$(od -An -tu1 -j $((459 * 640 + 492)) -N1 out/hit.idx | tr -d ' ')
  [ "$greys" = 0 ] && [ "$flash" = 9 ] && pass "the installed program's flight hits" ||
    fail "no hit: $greys grey pixels in the target's box, colour $flash at the impact"
else
  fail "no shot of the hit"
fi
# An empty --data is the current folder, which has no data here.
"$USR/bin/divebomb-headless" --data "" --out out2 --keys "Space Down Down Down Enter wait:12000 Space Esc" >/dev/null
n=$(grep -c '"event":"missing"' out2/events.jsonl 2>/dev/null)
[ "$n" = 12 ] && pass "--data \"\" reads the current folder (12 sprite files missing)" ||
  fail "--data \"\": $n missing events"
cd "$TMP"

# ---- Validators ----
DESKTOP=$USR/share/applications/$APP_ID.desktop
if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$DESKTOP" 2>&1); rc=$?
  # Hints are advice (Education and Science are both main categories).
  errors=$(printf '%s\n' "$out" | grep -v ': hint: ' | grep -v '^$')
  [ $rc -eq 0 ] && [ -z "$errors" ] && pass "desktop-file-validate${out:+ ($(printf '%s' "$out" | grep -c hint) hint)}" ||
    fail "desktop-file-validate: $out"
else
  echo "skipped: desktop-file-validate is not installed"
fi
if command -v appstreamcli >/dev/null; then
  out=$(appstreamcli validate --no-net "$USR/share/metainfo/$APP_ID.metainfo.xml" 2>&1) &&
    pass "appstreamcli validate" || fail "appstreamcli validate: $out"
elif command -v appstream-util >/dev/null; then
  out=$(appstream-util validate-relax --nonet "$USR/share/metainfo/$APP_ID.metainfo.xml" 2>&1) &&
    pass "appstream-util validate-relax" || fail "appstream-util: $out"
else
  echo "skipped: neither appstreamcli nor appstream-util is installed"
fi
if command -v man >/dev/null; then
  for page in divebomb divebomb-headless; do
    err=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$USR/share/man/man6/$page.6.gz" 2>&1 >/dev/null)
    [ -z "$err" ] && pass "man --warnings -l $page.6" || fail "man $page.6: $err"
  done
else
  echo "skipped: man is not installed"
fi

[ $FAILED -eq 0 ] && echo "install test passed" || echo "install test FAILED"
exit $FAILED
