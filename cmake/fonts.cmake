# The 8x16 and 8x8 code page 866 glyphs come from the console-data package and
# are turned into C++ tables at build time; no font data is kept in the tree.
set(DIVEBOMB_FONT_DIR /usr/share/consolefonts CACHE PATH "Folder with alt-8x16.psf.gz and alt-8x8.psf.gz")
add_executable(fontgen tools/fontgen.cpp)
target_link_libraries(fontgen PRIVATE ZLIB::ZLIB)
set(DIVEBOMB_FONT_SOURCES ${CMAKE_BINARY_DIR}/generated/fonts_data.cpp)
add_custom_command(
  OUTPUT ${DIVEBOMB_FONT_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND fontgen ${DIVEBOMB_FONT_DIR}/alt-8x16.psf.gz ${DIVEBOMB_FONT_DIR}/alt-8x8.psf.gz ${DIVEBOMB_FONT_SOURCES}
  DEPENDS fontgen ${DIVEBOMB_FONT_DIR}/alt-8x16.psf.gz ${DIVEBOMB_FONT_DIR}/alt-8x8.psf.gz
  COMMENT "Generating the text and graphics fonts")
