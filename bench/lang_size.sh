#!/usr/bin/env bash
# What each language adds to the program: the bytes of its translations (the
# program carries them once; the Russian source texts are shared), raw and
# gzipped, and of its share of the web page's own texts.
# usage: bench/lang_size.sh BUILD_DIR (a built native build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build=$1
printf '%-4s %12s %12s %14s\n' lang "texts raw" "gzipped" "page texts"
for po in "$root"/po/*.po; do
  l=$(basename "$po" .po)
  # Every translation but the header, one after another.
  raw=$(msgexec -i "$po" sh -c '[ -z "$MSGEXEC_MSGID" ] || cat' | wc -c)
  gz=$(msgexec -i "$po" sh -c '[ -z "$MSGEXEC_MSGID" ] || cat' | gzip -9 | wc -c)
  page=$(python3 -c "
import re,sys
s=open(sys.argv[1]).read()
m=re.search(r'\"%s\": \{(.*?)\}' % sys.argv[2], s, re.S)
print(len(m.group(1).encode()) if m else 0)" "$build/generated/page_texts.js" "$l")
  printf '%-4s %10s B %10s B %12s B\n' "$l" "$raw" "$gz" "$page"
done
src=$(msgexec -i "$root/po/divebomb.pot" sh -c '[ -z "$MSGEXEC_MSGID" ] || printf %s "$MSGEXEC_MSGID"' | wc -c)
echo "the Russian source texts (the catalogues' keys, once): $src B"
echo "code page 850's fonts: $((256 * 16 + 256 * 8)) B"
