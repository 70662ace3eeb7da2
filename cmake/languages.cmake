# The table of languages (src/lang/languages.tsv) and what the build makes of
# it: DIVEBOMB_LANGUAGES (every code, Russian first), DIVEBOMB_LINGUAS (those
# with a catalogue), DIVEBOMB_FONTS (fontgen's NAME:CP:SOURCES16:SOURCES8 of
# each font the languages use), the program's table and the web page's list.
set(DIVEBOMB_LANGUAGE_TABLE ${CMAKE_SOURCE_DIR}/src/lang/languages.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${DIVEBOMB_LANGUAGE_TABLE})
file(STRINGS ${DIVEBOMB_LANGUAGE_TABLE} rows REGEX "^[^#]" ENCODING UTF-8)
set(DIVEBOMB_LANGUAGES "")
set(DIVEBOMB_LINGUAS "")
set(DIVEBOMB_FONTS "")
set(code_pages "")
set(cpp_rows "")
set(changed_code_pages "")
set(js_rows "")
foreach(row ${rows})
  string(REGEX MATCH "^([a-z][a-z])[ \t]+([0-9]+(,[0-9A-F][0-9A-F]=[0-9A-F][0-9A-F][0-9A-F][0-9A-F])*)[ \t]+([A-Za-z0-9_]+)[ \t]+([.,])[ \t]+(.+)$" ok "${row}")
  if(NOT ok)
    message(FATAL_ERROR "${DIVEBOMB_LANGUAGE_TABLE}: not code, code page, glyphs, decimal, name: ${row}")
  endif()
  set(code ${CMAKE_MATCH_1})
  set(cp_spec ${CMAKE_MATCH_2})
  set(glyphs ${CMAKE_MATCH_4})
  set(decimal ${CMAKE_MATCH_5})
  string(STRIP "${CMAKE_MATCH_6}" name)
  string(REGEX REPLACE ",.*" "" cp ${cp_spec})
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/src/pc/cp_${cp}.cpp)
    message(FATAL_ERROR "${DIVEBOMB_LANGUAGE_TABLE}: ${code}: no table src/pc/cp_${cp}.cpp of code page ${cp}")
  endif()
  if(cp_spec STREQUAL cp)
    set(cp_ref "&pc::kCp${cp}")
  else()
    # A code page with codes changed: its table, read from its file, with the
    # changes in place.
    set(cp_ref "&kCodePage_${code}")
    file(READ ${CMAKE_SOURCE_DIR}/src/pc/cp_${cp}.cpp cp_text)
    string(REGEX MATCHALL "0x[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]" high "${cp_text}")
    string(REGEX REPLACE "^[0-9]+," "" changes ${cp_spec})
    string(REPLACE "," ";" changes "${changes}")
    foreach(change ${changes})
      string(SUBSTRING ${change} 0 2 at)
      string(SUBSTRING ${change} 3 4 unicode)
      math(EXPR index "0x${at} - 128")
      list(REMOVE_AT high ${index})
      list(INSERT high ${index} "0x${unicode}")
    endforeach()
    string(JOIN ", " high ${high})
    string(APPEND changed_code_pages "constinit const pc::CodePage kCodePage_${code} = {${cp}, {{${high}}}};\n")
  endif()
  if(DIVEBOMB_LANGUAGES)
    list(APPEND DIVEBOMB_LINGUAS ${code})
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/po/${code}.po)
      message(FATAL_ERROR "${DIVEBOMB_LANGUAGE_TABLE}: ${code}: no catalogue po/${code}.po")
    endif()
  endif()
  list(APPEND DIVEBOMB_LANGUAGES ${code})
  list(APPEND code_pages ${cp})
  set(font ${cp_spec}-${glyphs})
  if(NOT DEFINED DIVEBOMB_FONT_${font})
    if(NOT DEFINED DIVEBOMB_GLYPHS_${glyphs}_16 AND NOT EMSCRIPTEN)
      message(FATAL_ERROR "${DIVEBOMB_LANGUAGE_TABLE}: ${code}: no glyph source ${glyphs} in cmake/fonts.cmake")
    endif()
    set(DIVEBOMB_FONT_${font} 1)
    list(APPEND DIVEBOMB_FONTS "${font}:${cp_spec}:${DIVEBOMB_GLYPHS_${glyphs}_16}:${DIVEBOMB_GLYPHS_${glyphs}_8}")
  endif()
  string(APPEND cpp_rows "    {\"${code}\", \"${name}\", ${cp_ref}, \"${font}\", '${decimal}'},\n")
  string(APPEND js_rows "{code:'${code}',name:'${name}',decimal:'${decimal}'},")
endforeach()
list(REMOVE_DUPLICATES code_pages)
set(cp_declarations "")
foreach(cp ${code_pages})
  string(APPEND cp_declarations "extern const CodePage kCp${cp};\n")
endforeach()
list(LENGTH DIVEBOMB_LANGUAGES language_count)
set(DIVEBOMB_LANGUAGE_SOURCES ${CMAKE_BINARY_DIR}/generated/language_table.cpp)
file(CONFIGURE OUTPUT ${DIVEBOMB_LANGUAGE_SOURCES} CONTENT
"// Generated from src/lang/languages.tsv by cmake/languages.cmake; do not edit.
#include \"lang/language.h\"

namespace pc {
@cp_declarations@}  // namespace pc

namespace lang {
namespace {

@changed_code_pages@
}  // namespace

extern constinit const Language kLanguages[@language_count@] = {
@cpp_rows@};
extern const size_t kLanguageCount = @language_count@;

}  // namespace lang
" @ONLY)
# The web page's list, a script the pages load first.
set(DIVEBOMB_PAGE_LANGUAGES ${CMAKE_BINARY_DIR}/generated/page_languages.js)
file(CONFIGURE OUTPUT ${DIVEBOMB_PAGE_LANGUAGES} CONTENT
"// The lesson's languages (src/lang/languages.tsv): code, own name, decimal mark.
var DIVEBOMB_LANGUAGES = [@js_rows@];
" @ONLY)

# Every code page's table, and the list of them (pc::FindCodePage).
file(GLOB DIVEBOMB_CODE_PAGE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/pc/cp_*.cpp)
set(cp_declarations "")
set(cp_list "")
foreach(f ${DIVEBOMB_CODE_PAGE_SOURCES})
  string(REGEX MATCH "cp_([0-9]+)\\.cpp$" ok ${f})
  string(APPEND cp_declarations "extern const CodePage kCp${CMAKE_MATCH_1};\n")
  string(APPEND cp_list "&kCp${CMAKE_MATCH_1}, ")
endforeach()
set(code_page_list ${CMAKE_BINARY_DIR}/generated/code_pages.cpp)
file(CONFIGURE OUTPUT ${code_page_list} CONTENT
"// Generated from src/pc/cp_*.cpp by cmake/languages.cmake; do not edit.
#include \"pc/code_page.h\"

namespace pc {
@cp_declarations@
const CodePage* FindCodePage(int number) {
  for (const CodePage* cp : {@cp_list@})
    if (cp->number == number) return cp;
  return nullptr;
}

}  // namespace pc
" @ONLY)
list(APPEND DIVEBOMB_CODE_PAGE_SOURCES ${code_page_list})
