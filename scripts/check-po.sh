#!/usr/bin/env bash
# Checks the translation catalogues: each po/LANG.po of a language of the
# table src/lang/languages.tsv (all but Russian, the source language) must
# compile with msgfmt --check (format strings, header, line ends) and hold no
# untranslated or fuzzy entry; and each must hold every text of the template
# po/divebomb.pot; and the template and the catalogues must be what
# scripts/update-po.sh makes of the sources (their line references, comments
# and room flags up to date): run it after changing a text.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
read -r -a langs <<< "$(awk '!/^#/ && NF { print $1 }' src/lang/languages.tsv | tail -n +2 | tr '\n' ' ')"
for l in "${langs[@]}"; do
  po=po/$l.po
  stats=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1) || { echo "$po: $stats"; status=1; continue; }
  echo "$po: $stats"
  if [[ $stats == *fuzzy* || $stats == *untranslated* ]]; then
    echo "$po: every entry must be translated and none fuzzy"
    status=1
  fi
  # Entries of the template that the catalogue lacks (msgmerge would add them).
  missing=$(msgcmp --use-untranslated "$po" po/divebomb.pot 2>&1 >/dev/null || true)
  if [[ -n $missing ]]; then
    echo "$po: not up to date with po/divebomb.pot:"
    echo "$missing" | head -5
    status=1
  fi
done
# Every file with texts to translate is in po/POTFILES, which names only files
# that exist.
while read -r f; do
  grep -qx "$f" po/POTFILES || { echo "po/POTFILES: $f has texts to translate and is not listed"; status=1; }
done < <(git ls-files 'src/*.cpp' 'src/*.h' | xargs grep -l 'N_(\|Tr(' ; git ls-files 'src/*.js' | xargs grep -l "T('")
while read -r f; do
  [ -f "$f" ] || { echo "po/POTFILES: $f does not exist"; status=1; }
done < <(grep -v '^#' po/POTFILES | grep .)
# The committed files against update-po.sh's run on a copy.
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
if bash scripts/update-po.sh "$fresh"; then
  for f in po/divebomb.pot po/*.po; do
    if ! diff -q "$f" "$fresh/$(basename "$f")" >/dev/null; then
      echo "$f: not what scripts/update-po.sh makes (run it and commit the result):"
      diff -u "$f" "$fresh/$(basename "$f")" | head -12
      status=1
    fi
  done
else
  echo "scripts/update-po.sh failed"
  status=1
fi
exit $status
