#!/usr/bin/env bash
# divebomb-class scorm from its command line: for SCORM 1.2 and 2004 the zip
# holds an imsmanifest.xml of that standard whose every href is a file of the
# zip, the web build's files unchanged but for index.html's tag of the adapter,
# whose settings are the command line's; refused options and a missing web
# build or an unwritable output leave no package behind.
# usage: scorm_package_test.sh BIN_DIR [WEB_DIR]
# WEB_DIR: a real web build (scripts/build-web.sh), packed and measured too;
# without it a small stand-in web build is packed.
set -uo pipefail
BIN=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

WEB=${2:-}
if [ -z "$WEB" ]; then
  WEB="$WORK/web"
  mkdir -p "$WEB"
  { printf '<!doctype html><html><head><script>var head = 1;</script></head><body><script>var page = 1;</script>'
    printf '<script id="divebomb-wasm" type="application/octet-stream">%s</script></body></html>\n' \
      "$(head -c 5000 /dev/urandom | base64 -w0)"; } >"$WEB/index.html"
  printf 'pack' >"$WEB/lang-en.bin"
  printf 'teacher' >"$WEB/teacher.html"  # not the pupil's: stays out
fi

# check.py ZIP STANDARD MASTERY WEB SETTINGS: the manifest's form and every
# href; the adapter's settings (its first line) hold SETTINGS, a regex.
cat >"$WORK/check.py" <<'PY'
import os, re, sys, zipfile, xml.etree.ElementTree as ET
path, standard, mastery, web, settings = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4], sys.argv[5]
z = zipfile.ZipFile(path)
assert z.testzip() is None, "a damaged member"
names = z.namelist()
assert names[0] == "imsmanifest.xml", names
root = ET.fromstring(z.read("imsmanifest.xml"))
cp = {"1.2": "http://www.imsproject.org/xsd/imscp_rootv1p1p2",
      "2004": "http://www.imsglobal.org/xsd/imscp_v1p1"}[standard]
assert root.tag == "{%s}manifest" % cp, root.tag
version = root.find("{%s}metadata/{%s}schemaversion" % (cp, cp)).text
assert version == {"1.2": "1.2", "2004": "2004 4th Edition"}[standard], version
xsi = root.get("{http://www.w3.org/2001/XMLSchema-instance}schemaLocation").split()
assert len(xsi) % 2 == 0 and all(x.endswith(".xsd") for x in xsi[1::2]), xsi
hrefs = [e.get("href") for e in root.iter() if e.get("href") is not None]
missing = [h for h in hrefs if h not in names]
assert not missing, "hrefs not in the zip: %s" % missing
files = {e.get("href") for e in root.iter("{%s}file" % cp)}
assert files == set(names) - {"imsmanifest.xml"}, "files not listed: %s" % (set(names) - files)
res = root.find("{%s}resources/{%s}resource" % (cp, cp))
adl = {"1.2": "http://www.adlnet.org/xsd/adlcp_rootv1p2", "2004": "http://www.adlnet.org/xsd/adlcp_v1p3"}[standard]
assert res.get("{%s}%s" % (adl, "scormtype" if standard == "1.2" else "scormType")) == "sco"
assert res.get("href") == "index.html"
item = root.find(".//{%s}item" % cp)
assert item.get("identifierref") == res.get("identifier")
if standard == "1.2":
    assert item.find("{%s}masteryscore" % adl).text == str(mastery)
else:
    ss = "http://www.imsglobal.org/xsd/imsss"
    m = item.find(".//{%s}primaryObjective/{%s}minNormalizedMeasure" % (ss, ss)).text
    assert abs(float(m) - mastery / 100) < 1e-9, m
tag = b'<script src="lms_scorm.js"></script>\n'
page = z.read("index.html")
# Before the body's first script (the program's), after the head's (the adapter needs the body's elements).
body = page.replace(tag, b"").index(b"<body")
assert page.count(tag) == 1 and page.index(tag) == page.replace(tag, b"").index(b"<script", body), "no adapter before the program"
assert page.replace(tag, b"") == open(os.path.join(web, "index.html"), "rb").read(), "index.html changed otherwise"
adapter = z.read("lms_scorm.js").decode()
first = adapter.split("\n", 1)[0]
assert first.startswith("var DIVEBOMB_LMS = {standard: '%s'" % standard) and "mastery: %d," % mastery in first, first
assert re.search(settings, first), "%s has not %s" % (first, settings)
assert "API_1484_11" in adapter, "the adapter's source is missing"
for n in names[1:]:
    if n in ("index.html", "lms_scorm.js"):
        continue
    assert z.read(n) == open(os.path.join(web, n), "rb").read(), "changed: " + n
assert "teacher.html" not in names and "divebomb.html" not in names, names
PY

# STANDARD MASTERY, "-" for the default (1.2, 60); the options that follow
# them; what the adapter's settings then hold.
while read -r standard_ mastery_ settings extra; do
  args=(scorm --out "$WORK/p.zip" --web "$WEB")
  [ "$standard_" = - ] || args+=(--standard "$standard_")
  [ "$mastery_" = - ] || args+=(--mastery "$mastery_")
  # shellcheck disable=SC2206
  args+=($extra)
  standard=${standard_/-/1.2} mastery=${mastery_/-/60}
  case="$standard_ $mastery_ $extra"
  "$BIN/divebomb-class" "${args[@]}" >"$WORK/out" || fail "scorm $case"
  [ "$(cat "$WORK/out")" = "$WORK/p.zip" ] || fail "scorm $case printed $(cat "$WORK/out")"
  python3 "$WORK/check.py" "$WORK/p.zip" "$standard" "$mastery" "$WEB" "$settings" || fail "package $case"
  [ "$WEB" != "$WORK/web" ] && [ "$mastery_" = - ] && [ -z "$extra" ] &&
    echo "scorm $standard package of $WEB: $(stat -c %s "$WORK/p.zip") bytes"
done <<'CASES'
- - from:.null,.to:.null,.exam:.false,.lang:.null,.languages:.\['ru'.*'en'.*\].*answers:.\{'0':.\[3295\.4,.\d+,.\d+\]\}
2004 - from:.null.*exam:.false
2004 75 from:.1,.to:.30,.exam:.true.*answers:.null --variants 1-30 --exam
1.2 100 from:.7,.to:.7,.exam:.false,.lang:.'de'.*answers:.\{'7':.\[[\d.]+,.\d+,.\d+\]\} --variants 7 --lang de
2004 0 from:.0,.to:.999.*'999':.\[ --variants 0-999
CASES

# --lang goes to the launch as the page's lang= field.
"$BIN/divebomb-class" scorm --out "$WORK/l.zip" --web "$WEB" --lang en >/dev/null || fail "scorm --lang en"
python3 - "$WORK/l.zip" <<'PY' || fail "--lang en not in the launch"
import sys, zipfile, xml.etree.ElementTree as ET
root = ET.fromstring(zipfile.ZipFile(sys.argv[1]).read("imsmanifest.xml"))
item = root.find(".//{http://www.imsproject.org/xsd/imscp_rootv1p1p2}item")
assert item.get("parameters") == "?lang=en", item.get("parameters")
PY

# Refused lines exit 2 and write nothing.
for bad in "--standard 1.3" "--mastery 101" "--mastery x" "--lang xx" "--variants 5-2" "--variants 1000" \
  "--variants" "--exam=1" "extra" ""; do
  rm -f "$WORK/b.zip"
  # shellcheck disable=SC2086
  "$BIN/divebomb-class" scorm $bad $( [ -n "$bad" ] && echo --out "$WORK/b.zip" ) --web "$WEB" \
    >/dev/null 2>"$WORK/err"
  [ $? = 2 ] || fail "scorm $bad was not refused with 2"
  [ -e "$WORK/b.zip" ] && fail "scorm $bad wrote a package"
  [ -s "$WORK/err" ] || fail "scorm $bad said nothing"
done

# No web build, a page without the program's script, an unwritable output:
# exit 1, a message, no file.
mkdir -p "$WORK/empty" "$WORK/other"
# A page with no script in its body: no place for the adapter.
printf '<!doctype html><head><script>var head = 1;</script></head><body><p>lesson</p>\n' >"$WORK/other/index.html"
for web in "$WORK/empty" "$WORK/other"; do
  "$BIN/divebomb-class" scorm --out "$WORK/n.zip" --web "$web" >/dev/null 2>"$WORK/err"
  [ $? = 1 ] || fail "scorm from $web did not exit 1"
  [ -e "$WORK/n.zip" ] && fail "scorm from $web wrote a package"
  grep -q "index" "$WORK/err" || fail "no message naming the missing file: $(cat "$WORK/err")"
done
mkdir -p "$WORK/dir.zip"
"$BIN/divebomb-class" scorm --out "$WORK/dir.zip" --web "$WEB" >/dev/null 2>"$WORK/err"
[ $? = 1 ] || fail "scorm over a folder did not exit 1"
grep -q "cannot write" "$WORK/err" || fail "no message for the folder: $(cat "$WORK/err")"
echo "scorm package test passed"
