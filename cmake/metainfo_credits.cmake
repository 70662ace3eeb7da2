# Adds the translators' credits (the text of CREDITS, already XML-escaped) as
# the last paragraph of the description of the metainfo FILE, untranslated.
#   cmake -DFILE=x.metainfo.xml -DCREDITS=credits.txt -P metainfo_credits.cmake
file(READ ${FILE} xml)
file(READ ${CREDITS} credits)
string(REPLACE "</description>" "  <p>Translations: ${credits}.</p>\n  </description>" xml "${xml}")
file(WRITE ${FILE} "${xml}")
