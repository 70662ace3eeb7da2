# The 8x16 and 8x8 glyphs of code pages 866 and 850 come from the console-data
# package and are turned into C++ tables at build time; no font data is kept in
# the tree.
set(DIVEBOMB_FONT_DIR /usr/share/consolefonts CACHE PATH
  "Folder with alt-8x16, alt-8x8, cp850-8x16 and cp850-8x8 .psf.gz")
add_executable(fontgen tools/fontgen.cpp)
target_link_libraries(fontgen PRIVATE ZLIB::ZLIB)
set(DIVEBOMB_FONT_SOURCES ${CMAKE_BINARY_DIR}/generated/fonts_data.cpp)
set(font_files
  kFont8x16:16:${DIVEBOMB_FONT_DIR}/alt-8x16.psf.gz
  kFont8x8:8:${DIVEBOMB_FONT_DIR}/alt-8x8.psf.gz
  kFont850x16:16:${DIVEBOMB_FONT_DIR}/cp850-8x16.psf.gz
  kFont850x8:8:${DIVEBOMB_FONT_DIR}/cp850-8x8.psf.gz)
set(font_paths ${font_files})
list(TRANSFORM font_paths REPLACE "^[^:]*:[^:]*:" "")
add_custom_command(
  OUTPUT ${DIVEBOMB_FONT_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND fontgen ${DIVEBOMB_FONT_SOURCES} ${font_files}
  DEPENDS fontgen ${font_paths}
  COMMENT "Generating the text and graphics fonts")
