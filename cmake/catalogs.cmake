# The translation catalogues: po/LANG.po is checked and compiled by msgfmt, and
# mogen turns the compiled catalogues into one C++ table the program carries.
find_program(MSGFMT msgfmt REQUIRED)
file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS DIVEBOMB_LINGUAS REGEX "^[^#]")
string(REPLACE " " ";" DIVEBOMB_LINGUAS "${DIVEBOMB_LINGUAS}")
add_executable(mogen tools/mogen.cpp)
set(DIVEBOMB_CATALOG_SOURCES ${CMAKE_BINARY_DIR}/generated/catalog_data.cpp)
set(mo_args "")
set(mo_files "")
foreach(l ${DIVEBOMB_LINGUAS})
  set(mo ${CMAKE_BINARY_DIR}/po/${l}.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/po
    COMMAND ${MSGFMT} --check -o ${mo} ${CMAKE_SOURCE_DIR}/po/${l}.po
    DEPENDS ${CMAKE_SOURCE_DIR}/po/${l}.po
    COMMENT "Compiling the ${l} catalogue")
  list(APPEND mo_args ${l}:${mo})
  list(APPEND mo_files ${mo})
endforeach()
add_custom_command(
  OUTPUT ${DIVEBOMB_CATALOG_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND mogen ${DIVEBOMB_CATALOG_SOURCES} ${mo_args}
  DEPENDS mogen ${mo_files}
  COMMENT "Generating the catalogue table")
# The web page's own texts in every language, a script the page loads first.
set(DIVEBOMB_PAGE_TEXTS ${CMAKE_BINARY_DIR}/generated/page_texts.js)
add_custom_command(
  OUTPUT ${DIVEBOMB_PAGE_TEXTS}
  COMMAND mogen --js ${DIVEBOMB_PAGE_TEXTS} ${CMAKE_SOURCE_DIR}/src/hosts/web/page.js ${mo_args}
  DEPENDS mogen ${mo_files} ${CMAKE_SOURCE_DIR}/src/hosts/web/page.js
  COMMENT "Generating the web page's texts")
# The web build's table holds only the texts that the lesson and the web host's
# C++ use (by their references in the catalogues): the page's own are in its
# script, and the window's are no part of it.
find_program(MSGGREP msggrep REQUIRED)
set(DIVEBOMB_WEB_CATALOG_SOURCES ${CMAKE_BINARY_DIR}/generated/catalog_data_web.cpp)
set(web_mo_args "")
set(web_mo_files "")
foreach(l ${DIVEBOMB_LINGUAS})
  set(po ${CMAKE_BINARY_DIR}/po/${l}-web.po)
  set(mo ${CMAKE_BINARY_DIR}/po/${l}-web.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/po
    COMMAND ${MSGGREP} -N "src/shell/*" -N "src/screens/*" -N "src/sim/*" -N "src/pictures/*"
      -N "src/textui/*" -N "src/hosts/web/*.cpp" -o ${po} ${CMAKE_SOURCE_DIR}/po/${l}.po
    COMMAND ${MSGFMT} -o ${mo} ${po}
    DEPENDS ${CMAKE_SOURCE_DIR}/po/${l}.po
    COMMENT "Compiling the ${l} catalogue of the web build")
  list(APPEND web_mo_args ${l}:${mo})
  list(APPEND web_mo_files ${mo})
endforeach()
add_custom_command(
  OUTPUT ${DIVEBOMB_WEB_CATALOG_SOURCES}
  COMMAND mogen ${DIVEBOMB_WEB_CATALOG_SOURCES} ${web_mo_args}
  DEPENDS mogen ${web_mo_files}
  COMMENT "Generating the web build's catalogue table")
add_custom_target(divebomb_catalogs
  DEPENDS ${DIVEBOMB_CATALOG_SOURCES} ${DIVEBOMB_PAGE_TEXTS} ${DIVEBOMB_WEB_CATALOG_SOURCES})
