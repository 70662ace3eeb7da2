# The fonts' C++ tables, made by fontgen after the table of languages named
# them (cmake/languages.cmake: DIVEBOMB_FONTS).
add_executable(fontgen tools/fontgen.cpp)
target_link_libraries(fontgen PRIVATE divebomb_psf)
set(DIVEBOMB_FONT_SOURCES ${CMAKE_BINARY_DIR}/generated/fonts_data.cpp ${CMAKE_BINARY_DIR}/generated/font_table.cpp)
set(DIVEBOMB_FONT_MANIFEST ${CMAKE_BINARY_DIR}/generated/fonts.txt)
set(font_paths "")
foreach(f ${DIVEBOMB_FONTS})
  string(REGEX MATCHALL "[A-Za-z0-9_.+-]+\\.psf\\.gz" files "${f}")
  foreach(file ${files})
    list(APPEND font_paths ${DIVEBOMB_FONT_DIR}/${file})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES font_paths)
add_custom_command(
  OUTPUT ${DIVEBOMB_FONT_SOURCES} ${DIVEBOMB_FONT_MANIFEST}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND fontgen ${CMAKE_BINARY_DIR}/generated ${DIVEBOMB_FONT_DIR} ${DIVEBOMB_FONTS}
  DEPENDS fontgen ${font_paths}
  COMMENT "Generating the text and graphics fonts")
