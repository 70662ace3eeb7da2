#!/usr/bin/env bash
# Extracts the texts to translate from the files of po/POTFILES into
# po/divebomb.pot and merges them into every po/LANG.po: the texts are marked
# N_("...") or Tr("...") in the C++ sources and T('...') in the web pages'
# scripts, and are the desktop entry's and metainfo's texts, each with a "TRANSLATORS:"
# comment that says where it appears and how much room it has. A context is
# marked PN_/PTr (PT in the scripts), a counted text NN_/NTr (NT). Each room
# becomes a max-length:N flag (scripts/po_flags.py), the check that Weblate
# and Poedit make as the translator types.
# usage: update-po.sh [DIR]: writes DIR/divebomb.pot and DIR/LANG.po (from
# po/LANG.po) instead of po/, as check-po.sh does to compare.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
out=${1:-po}
mkdir -p "$out"
if [[ $out != po ]]; then
  cp po/divebomb.pot po/*.po "$out"/
fi
pot=$out/divebomb.pot
new=$(mktemp)
trap 'rm -f "$new"' EXIT
# The project has no public address for reports yet, so the header's
# Report-Msgid-Bugs-To stays empty, as gettext allows; xgettext warns unless it
# is given one, so it gets this stand-in, emptied below.
bugs="none"
# The files of po/POTFILES: C++ sources, the pages' scripts, then the
# desktop entry and the metainfo (xgettext knows those two by their names).
mapfile -t files < <(grep -v '^#' po/POTFILES | grep .)
cpp=() js=() packaging=()
for f in "${files[@]}"; do
  case $f in
    *.cpp | *.h) cpp+=("$f") ;;
    *.js) js+=("$f") ;;
    *) packaging+=("$f") ;;
  esac
done
xgettext --language=C++ --from-code=UTF-8 --keyword=N_ --keyword=Tr \
  --keyword=PN_:1c,2 --keyword=PTr:1c,2 --keyword=NN_:1,2 --keyword=NTr:1,2 \
  --add-comments=TRANSLATORS: --sort-by-file --no-wrap \
  --package-name=divebomb --package-version=2.1 \
  --msgid-bugs-address="$bugs" -o "$new" "${cpp[@]}"
xgettext --language=JavaScript --from-code=UTF-8 --keyword=T --keyword=PT:1c,2 --keyword=NT:1,2 \
  --add-comments=TRANSLATORS: --sort-by-file --no-wrap --join-existing \
  --msgid-bugs-address="$bugs" -o "$new" "${js[@]}"
xgettext --from-code=UTF-8 --add-comments=TRANSLATORS: --sort-by-file --no-wrap --join-existing \
  --msgid-bugs-address="$bugs" -o "$new" "${packaging[@]}"
# The header names the package (xgettext leaves a placeholder there).
sed -i 's/^"Project-Id-Version: PACKAGE VERSION\\n"$/"Project-Id-Version: divebomb 2.1\\n"/' "$new"
sed -i 's/^"Report-Msgid-Bugs-To: none\\n"$/"Report-Msgid-Bugs-To: \\n"/' "$new"
python3 scripts/po_flags.py "$new"
# The template keeps its date while its texts stay the same, so that a run
# that changes nothing leaves every file as it was.
same_but_date() { diff -q <(grep -v '^"POT-Creation-Date:' "$1") <(grep -v '^"POT-Creation-Date:' "$2") >/dev/null; }
if [[ -f $pot ]] && same_but_date "$new" "$pot"; then :; else cp "$new" "$pot"; fi
for po in "$out"/*.po; do
  msgmerge --quiet --update --backup=none --no-wrap "$po" "$pot"
done
# msgmerge keeps the catalogues' own flags but for the formats: the rooms' again.
python3 scripts/po_flags.py "$out"/*.po
