#!/usr/bin/env bash
# Extracts the texts to translate into po/divebomb.pot and merges them into
# every po/LANG.po: the texts are marked N_("...") or Tr("...") in the C++
# sources and T('...') in the web pages' scripts, each with a "TRANSLATORS:"
# comment that says where it appears and how much room it has.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
pot=po/divebomb.pot
mapfile -t cpp < <(git ls-files 'src/*.cpp' 'src/*.h' | sort)
xgettext --language=C++ --from-code=UTF-8 --keyword=N_ --keyword=Tr \
  --add-comments=TRANSLATORS: --sort-by-file --no-wrap \
  --package-name=divebomb --package-version=2.1 --msgid-bugs-address="" \
  -o "$pot" "${cpp[@]}"
xgettext --language=JavaScript --from-code=UTF-8 --keyword=T \
  --add-comments=TRANSLATORS: --sort-by-file --no-wrap --join-existing \
  -o "$pot" src/hosts/web/page.js src/hosts/web/lab_panel.js src/classkit/web/teacher_lang.js \
  src/classserver/web/class_lang.js
# The header names the package (xgettext leaves a placeholder there).
sed -i 's/^"Project-Id-Version: PACKAGE VERSION\\n"$/"Project-Id-Version: divebomb 2.1\\n"/' "$pot"
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --no-wrap "$po" "$pot"
done
