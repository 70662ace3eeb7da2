# The adapter's fonts, built from the console-data package's fonts by
# tools/fontgen.cpp at build time (no font data is kept in the tree): one for
# each code page and glyph source that a row of src/lang/languages.tsv names.
# A glyph source lists, for 16 and for 8 rows, the fonts asked for each code's
# character in order (tools/psf_font.h: FILE, FILE=MAP, FILE@CP, ^CHARS).
#   alt: the lesson's own 866 glyphs (alt-8x16, alt-8x8, in the order of
#     Cyr_a's Unicode table, which has their layout: ≥ ≤ ⌠ ⌡ ÷ ≈ at F2-F7,
#     so a code page's Є Ї Ў there have no glyph in it); Latin m of 8 rows
#     from iso05, whose m is not the Cyrillic м of alt-8x8.
#   ruscii: the glyphs of code page 1125 (Ґ Є І Ї), Ў ў from LatArCyrHeb.
#   cp850: code page 850's own fonts.
#   latarcyrheb: LatArCyrHeb, Latin, Cyrillic and box drawing, with Unicode.
#   alt_ruscii, alt_lat2, alt_cp850: the lesson's own glyphs (alt) for every
#     character they have, the rest (Ґ Є І Ї Ў; the Latin-2 letters; those of
#     code page 850) from code page 1125's, ISO 8859-2's and code page 850's
#     fonts: the letters the Russian screens show look the same in every
#     language, and the index page's language pack carries only the new glyphs.
set(DIVEBOMB_FONT_DIR /usr/share/consolefonts CACHE PATH "Folder of the console-data fonts (.psf.gz)")
set(DIVEBOMB_GLYPHS_alt_16 "alt-8x16.psf.gz=Cyr_a8x16.psf.gz")
set(DIVEBOMB_GLYPHS_alt_8 "iso05.f08.psf.gz^m,alt-8x8.psf.gz=Cyr_a8x8.psf.gz")
set(DIVEBOMB_GLYPHS_ruscii_16 "ruscii_8x16.psf.gz,LatArCyrHeb-16.psf.gz")
set(DIVEBOMB_GLYPHS_ruscii_8 "iso05.f08.psf.gz^m,ruscii_8x8.psf.gz,LatArCyrHeb-08.psf.gz")
set(DIVEBOMB_GLYPHS_alt_ruscii_16 "alt-8x16.psf.gz=Cyr_a8x16.psf.gz,ruscii_8x16.psf.gz,LatArCyrHeb-16.psf.gz")
set(DIVEBOMB_GLYPHS_alt_ruscii_8
  "iso05.f08.psf.gz^m,alt-8x8.psf.gz=Cyr_a8x8.psf.gz,ruscii_8x8.psf.gz,LatArCyrHeb-08.psf.gz")
set(DIVEBOMB_GLYPHS_alt_lat2_16 "alt-8x16.psf.gz=Cyr_a8x16.psf.gz,iso02.f16.psf.gz,LatArCyrHeb-16.psf.gz")
set(DIVEBOMB_GLYPHS_alt_lat2_8 "iso05.f08.psf.gz^m,alt-8x8.psf.gz=Cyr_a8x8.psf.gz,iso02.f08.psf.gz,LatArCyrHeb-08.psf.gz")
set(DIVEBOMB_GLYPHS_alt_cp850_16 "alt-8x16.psf.gz=Cyr_a8x16.psf.gz,cp850-8x16.psf.gz@850")
set(DIVEBOMB_GLYPHS_alt_cp850_8 "iso05.f08.psf.gz^m,alt-8x8.psf.gz=Cyr_a8x8.psf.gz,cp850-8x8.psf.gz@850")
set(DIVEBOMB_GLYPHS_cp850_16 "cp850-8x16.psf.gz@850")
set(DIVEBOMB_GLYPHS_cp850_8 "cp850-8x8.psf.gz@850")
set(DIVEBOMB_GLYPHS_latarcyrheb_16 "LatArCyrHeb-16.psf.gz,cp850-8x16.psf.gz@850")
set(DIVEBOMB_GLYPHS_latarcyrheb_8 "LatArCyrHeb-08.psf.gz,cp850-8x8.psf.gz@850")
