#!/usr/bin/env bash
# Extracts the texts to translate from the files of po/POTFILES into
# po/divebomb.pot and merges them into every po/LANG.po: the texts are marked
# N_("...") or Tr("...") in the C++ sources and T('...') in the web pages'
# scripts, and are the desktop entry's and metainfo's texts, each with a "TRANSLATORS:"
# comment that says where it appears and how much room it has.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
pot=po/divebomb.pot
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
  --add-comments=TRANSLATORS: --sort-by-file --no-wrap \
  --package-name=divebomb --package-version=2.1 --msgid-bugs-address="" \
  -o "$pot" "${cpp[@]}"
xgettext --language=JavaScript --from-code=UTF-8 --keyword=T \
  --add-comments=TRANSLATORS: --sort-by-file --no-wrap --join-existing \
  -o "$pot" "${js[@]}"
xgettext --from-code=UTF-8 --add-comments=TRANSLATORS: --sort-by-file --no-wrap --join-existing \
  -o "$pot" "${packaging[@]}"
# The header names the package (xgettext leaves a placeholder there).
sed -i 's/^"Project-Id-Version: PACKAGE VERSION\\n"$/"Project-Id-Version: divebomb 2.1\\n"/' "$pot"
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --no-wrap "$po" "$pot"
done
