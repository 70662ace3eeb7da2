# The translation catalogues: po/LANG.po of each language of the table
# (cmake/languages.cmake: DIVEBOMB_LINGUAS) is checked and compiled by msgfmt, and
# mogen turns the compiled catalogues into one C++ table the program carries.
# The web build's table holds only the texts that the lesson's and the web
# host's C++ use (chosen by their references in the catalogues): the pages' own
# are in their scripts, the window's are no part of it. The teacher's page has
# a table of its own with the teacher's tool's texts too, which the pupil's
# page never shows.
find_program(MSGFMT msgfmt REQUIRED)
find_program(MSGGREP msggrep REQUIRED)
add_executable(mogen tools/mogen.cpp)
set(DIVEBOMB_CATALOG_SOURCES ${CMAKE_BINARY_DIR}/generated/catalog_data.cpp)
set(DIVEBOMB_WEB_CATALOG_SOURCES ${CMAKE_BINARY_DIR}/generated/catalog_data_web.cpp)
set(DIVEBOMB_TEACHER_CATALOG_SOURCES ${CMAKE_BINARY_DIR}/generated/catalog_data_teacher.cpp)
set(mo_args "")
set(web_mo_args "")
set(teacher_mo_args "")
foreach(l ${DIVEBOMB_LINGUAS})
  set(po ${CMAKE_SOURCE_DIR}/po/${l}.po)
  set(mo ${CMAKE_BINARY_DIR}/po/${l}.mo)
  set(web_po ${CMAKE_BINARY_DIR}/po/${l}-web.po)
  set(web_mo ${CMAKE_BINARY_DIR}/po/${l}-web.mo)
  set(teacher_po ${CMAKE_BINARY_DIR}/po/${l}-teacher.po)
  set(teacher_mo ${CMAKE_BINARY_DIR}/po/${l}-teacher.mo)
  set(web_refs -N "src/shell/*" -N "src/screens/*" -N "src/sim/*" -N "src/pictures/*"
    -N "src/textui/*" -N "src/hosts/web/*.cpp" -N "src/hosts/common/lab_overlay.cpp"
    -N "src/hosts/common/screen_words.cpp")
  add_custom_command(OUTPUT ${mo} ${web_mo} ${teacher_mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/po
    COMMAND ${MSGFMT} --check -o ${mo} ${po}
    COMMAND ${MSGGREP} ${web_refs} -o ${web_po} ${po}
    COMMAND ${MSGFMT} -o ${web_mo} ${web_po}
    COMMAND ${MSGGREP} ${web_refs} -N "src/classkit/*.cpp" -o ${teacher_po} ${po}
    COMMAND ${MSGFMT} -o ${teacher_mo} ${teacher_po}
    DEPENDS ${po}
    COMMENT "Compiling the ${l} catalogue")
  list(APPEND mo_args ${l}:${mo})
  list(APPEND web_mo_args ${l}:${web_mo})
  list(APPEND teacher_mo_args ${l}:${teacher_mo})
endforeach()
string(REGEX REPLACE "[a-z]+:" "" mo_files "${mo_args};${web_mo_args};${teacher_mo_args}")
add_custom_command(
  OUTPUT ${DIVEBOMB_CATALOG_SOURCES} ${DIVEBOMB_WEB_CATALOG_SOURCES} ${DIVEBOMB_TEACHER_CATALOG_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND mogen ${DIVEBOMB_CATALOG_SOURCES} ${mo_args}
  COMMAND mogen ${DIVEBOMB_WEB_CATALOG_SOURCES} ${web_mo_args}
  COMMAND mogen ${DIVEBOMB_TEACHER_CATALOG_SOURCES} ${teacher_mo_args}
  DEPENDS mogen ${mo_files}
  COMMENT "Generating the catalogue tables")
# The web page's own texts in every language, a script the page loads first.
set(DIVEBOMB_PAGE_TEXTS ${CMAKE_BINARY_DIR}/generated/page_texts.js)
# The language packs carry the texts of the page's scripts but the lab
# panel's and the flight sounds', which lab_panel.js and flight_hear.js carry
# themselves.
set(pack_scripts ${CMAKE_SOURCE_DIR}/src/hosts/web/page_language.js ${CMAKE_SOURCE_DIR}/src/hosts/web/page_words.js
  ${CMAKE_SOURCE_DIR}/src/hosts/web/page_end.js ${CMAKE_SOURCE_DIR}/src/hosts/web/page_lab.js ${CMAKE_SOURCE_DIR}/src/hosts/web/page.js ${CMAKE_SOURCE_DIR}/src/hosts/web/page_keys.js
  ${CMAKE_SOURCE_DIR}/src/hosts/web/key_help.js ${CMAKE_SOURCE_DIR}/src/hosts/web/hear_switch.js)
string(JOIN "," pack_scripts_arg ${pack_scripts})
set(lab_panel_js ${CMAKE_SOURCE_DIR}/src/hosts/web/lab_panel.js)
set(flight_hear_js ${CMAKE_SOURCE_DIR}/src/hosts/web/flight_hear.js)
set(page_scripts ${pack_scripts} ${lab_panel_js} ${flight_hear_js})
string(JOIN "," page_scripts_arg ${page_scripts})
add_custom_command(
  OUTPUT ${DIVEBOMB_PAGE_TEXTS}
  COMMAND mogen --page-js ${DIVEBOMB_PAGE_TEXTS} ${page_scripts_arg} ${mo_args}
  DEPENDS mogen ${mo_files} ${page_scripts}
  COMMENT "Generating the web page's texts")
# The lab panel's and the flight sounds' texts in every language, which
# index.html's lab_panel.js and flight_hear.js carry (scripts/build-web.sh):
# the language packs carry the page's alone, as a first visit needs neither.
set(DIVEBOMB_LAB_TEXTS ${CMAKE_BINARY_DIR}/generated/lab_texts.js)
set(DIVEBOMB_HEAR_TEXTS ${CMAKE_BINARY_DIR}/generated/flight_hear_texts.js)
foreach(texts_and_script "${DIVEBOMB_LAB_TEXTS}|${lab_panel_js}" "${DIVEBOMB_HEAR_TEXTS}|${flight_hear_js}")
  string(REPLACE "|" ";" texts_and_script "${texts_and_script}")
  list(GET texts_and_script 0 texts)
  list(GET texts_and_script 1 script)
  get_filename_component(script_name ${script} NAME)
  add_custom_command(
    OUTPUT ${texts}
    COMMAND mogen --page-js ${texts} ${script} ${mo_args}
    DEPENDS mogen ${mo_files} ${script}
    COMMENT "Generating the texts of ${script_name}")
endforeach()
# The index page's language packs (lang-CODE.bin: its page texts, its
# translations of the web table's texts, its code page's fonts when not 866),
# the table of those texts that the index page's program keeps, and the list
# of the packs for its script. Russian, the program's own, has none.
add_executable(fontpack tools/fontpack.cpp)
target_link_libraries(fontpack PRIVATE divebomb_lang)
set(DIVEBOMB_PACK_IDS ${CMAKE_BINARY_DIR}/generated/pack_ids_web.cpp)
set(DIVEBOMB_PAGE_PACKS ${CMAKE_BINARY_DIR}/generated/page_packs.js)
set(pack_dir ${CMAKE_BINARY_DIR}/generated/packs)
set(packs "")
set(pack_codes "")
foreach(l ${DIVEBOMB_LINGUAS})
  set(pack ${pack_dir}/lang-${l}.bin)
  add_custom_command(OUTPUT ${pack}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pack_dir}
    COMMAND fontpack ${pack_dir}/fonts-${l}.bin ${l} ${CMAKE_BINARY_DIR}/po/${l}.mo
    COMMAND mogen --pack ${pack} ${pack_scripts_arg} ${pack_dir}/fonts-${l}.bin
      ${l}:${CMAKE_BINARY_DIR}/po/${l}-web.mo ${l}:${CMAKE_BINARY_DIR}/po/${l}.mo ${web_mo_args}
    DEPENDS mogen fontpack ${mo_files} ${pack_scripts}
    COMMENT "Making the ${l} language pack")
  list(APPEND packs ${pack})
  list(APPEND pack_codes "\"${l}\"")
endforeach()
string(JOIN ", " pack_codes ${pack_codes})
file(CONFIGURE OUTPUT ${DIVEBOMB_PAGE_PACKS} CONTENT
  "// The index page's language packs, lang-CODE.bin beside it.\nvar DIVEBOMB_PACKS = [${pack_codes}];\n")
add_custom_command(OUTPUT ${DIVEBOMB_PACK_IDS}
  COMMAND mogen --ids ${DIVEBOMB_PACK_IDS} ${web_mo_args}
  DEPENDS mogen ${mo_files}
  COMMENT "Generating the language packs' table")
# The teacher's page's own texts likewise.
set(DIVEBOMB_TEACHER_TEXTS ${CMAKE_BINARY_DIR}/generated/teacher_texts.js)
set(teacher_lang_js ${CMAKE_SOURCE_DIR}/src/classkit/web/teacher_lang.js)
add_custom_command(
  OUTPUT ${DIVEBOMB_TEACHER_TEXTS}
  COMMAND mogen --js ${DIVEBOMB_TEACHER_TEXTS} ${teacher_lang_js} ${mo_args}
  DEPENDS mogen ${mo_files} ${teacher_lang_js}
  COMMENT "Generating the teacher's page's texts")
add_custom_target(divebomb_catalogs
  DEPENDS ${DIVEBOMB_CATALOG_SOURCES} ${DIVEBOMB_PAGE_TEXTS} ${DIVEBOMB_WEB_CATALOG_SOURCES}
  ${DIVEBOMB_TEACHER_CATALOG_SOURCES}
  ${DIVEBOMB_PACK_IDS} ${packs} ${DIVEBOMB_TEACHER_TEXTS} ${DIVEBOMB_LAB_TEXTS}
  ${DIVEBOMB_HEAR_TEXTS})
