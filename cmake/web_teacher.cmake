# The teacher's page, teacher.html: the answer key, the worksheet and the logs'
# summary of divebomb-class in a module of its own, one file with its sprites;
# the page's own texts in every language come from the native build (mogen).
enable_language(C)

# QR codes: libqrencode from its own sources (the native build links Debian's).
include(${CMAKE_SOURCE_DIR}/cmake/vendored_qrencode.cmake)

include(${CMAKE_SOURCE_DIR}/cmake/nlohmann_json.cmake)

set(classkit ${CMAKE_SOURCE_DIR}/src/classkit)
add_library(divebomb_classkit_web STATIC
  ${classkit}/answer_key.cpp ${classkit}/class_args.cpp ${classkit}/class_texts.cpp
  ${classkit}/flight_probe.cpp ${classkit}/key_table.cpp ${classkit}/log_summary.cpp
  ${classkit}/qr_qrencode.cpp ${classkit}/qr_svg.cpp ${classkit}/worksheet.cpp
  ${classkit}/markup_text.cpp)
target_include_directories(divebomb_classkit_web SYSTEM PRIVATE ${json_dir})
target_link_libraries(divebomb_classkit_web PUBLIC divebomb_classkit_headers divebomb_hosts_common divebomb_lesson
  PRIVATE divebomb_qrencode)

set(teacher_dir ${classkit}/web)
# One file: it runs from a web server's folder and from disk alike. The key's
# flights need no waits, so no Asyncify.
# Its catalogue table (with the teacher's tool's texts) stands in for the
# pupil's in divebomb_lang.
add_executable(divebomb_teacher ${teacher_dir}/teacher_module.cpp ${DIVEBOMB_TEACHER_CATALOG_SOURCES})
set_target_properties(divebomb_teacher PROPERTIES OUTPUT_NAME teacher SUFFIX .html)
target_link_libraries(divebomb_teacher PRIVATE divebomb_classkit_web)
target_link_options(divebomb_teacher PRIVATE -sMALLOC=emmalloc -sALLOW_MEMORY_GROWTH
  -sENVIRONMENT=web -sMINIFY_HTML=0 -sSINGLE_FILE --no-entry
  -sEXPORTED_FUNCTIONS=_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8,HEAPU8
  "SHELL:--shell-file ${teacher_dir}/teacher.html" "SHELL:--pre-js ${DIVEBOMB_PAGE_LANGUAGES}"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/hosts/web/language_choice.js" "SHELL:--pre-js ${DIVEBOMB_TEACHER_TEXTS}"
  "SHELL:--pre-js ${teacher_dir}/teacher_lang.js" "SHELL:--pre-js ${teacher_dir}/teacher.js")
# The key's flights need the sprites only, built into the module as the page's are.
divebomb_builtin_files(divebomb_teacher ${DIVEBOMB_WEB_DATA_FILES})
set_property(TARGET divebomb_teacher APPEND PROPERTY LINK_DEPENDS
  ${teacher_dir}/teacher.html ${teacher_dir}/teacher.js ${teacher_dir}/teacher_lang.js
  ${DIVEBOMB_PAGE_LANGUAGES} ${CMAKE_SOURCE_DIR}/src/hosts/web/language_choice.js
  ${DIVEBOMB_TEACHER_TEXTS})
