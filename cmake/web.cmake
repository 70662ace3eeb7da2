# The lesson in a web page (emscripten): index.html, for a web server, and
# divebomb.html, for a disk, each with its script and the program inside; the
# data are in the wasm.
# The data files, built into the program (no emscripten file system): the
# sheet of physics.pcx is drawn at run time as the variants' sheets are.
set(DIVEBOMB_WEB_DATA_FILES
  airplane.and airplane.xor bomb.and bomb.xor airplan2.and airplan2.xor youwon.pxe
  youlost.pxe airplan3.and airplan3.xor cloud.pxe target.pxe)

# Adds to TARGET a generated source with the bytes of the data files named
# after it (cmake/embed_files.cmake), which pc::DosFile reads on the web.
function(divebomb_builtin_files target)
  set(out ${CMAKE_BINARY_DIR}/generated/${target}_files.cpp)
  set(paths "")
  foreach(f ${ARGN})
    list(APPEND paths ${DIVEBOMB_DATA_DIR}/${f})
  endforeach()
  string(JOIN "|" joined ${paths})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} "-DFILES=${joined}" -P ${CMAKE_SOURCE_DIR}/cmake/embed_files.cmake
    DEPENDS ${paths} ${CMAKE_SOURCE_DIR}/cmake/embed_files.cmake VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

include(${CMAKE_SOURCE_DIR}/cmake/nlohmann_json.cmake)
# The lesson reads the attempt record's lines with it (the page links no reader).
target_include_directories(divebomb_sim SYSTEM PRIVATE ${json_dir})

divebomb_room_sources(DIVEBOMB_WEB_HOST_SOURCES hosts_web)
list(FILTER DIVEBOMB_WEB_HOST_SOURCES EXCLUDE REGEX "(main_web|language_pack|huge_angle|console_error_line)\\.cpp$")
divebomb_room_library(hosts_web ${DIVEBOMB_WEB_HOST_SOURCES})
add_library(divebomb_web_host ALIAS divebomb_hosts_web)

# Asyncify instruments only the calls that can reach a wait: direct calls, as
# the whole-program build makes the host's (CMakeLists.txt) and the runner's
# of the program, and the indirect calls in the functions listed in
# web_asyncify_add.txt (a screen's idle step that pauses). An indirect call
# elsewhere that reached a wait would break the rewind. The program's end at
# once (ExitProgram, the host's halt) is such a wait, one that never ends.
set(DIVEBOMB_WEB_DIR ${CMAKE_SOURCE_DIR}/src/hosts/web)
set(DIVEBOMB_WEB_ASYNCIFY -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sASYNCIFY_IGNORE_INDIRECT
  -sASYNCIFY_ADD=@${CMAKE_SOURCE_DIR}/cmake/web_asyncify_add.txt)
set(DIVEBOMB_WEB_LINK
  -Oz -flto -fwhole-program-vtables -sMALLOC=emmalloc -sFILESYSTEM=0 ${DIVEBOMB_WEB_ASYNCIFY} -sALLOW_MEMORY_GROWTH
  --closure 1 "SHELL:--closure-args=--charset=UTF-8" -sENVIRONMENT=web -sTEXTDECODER=2 -sMINIFY_HTML=0 -sEXPORTED_FUNCTIONS=_main,_divebomb_key,_divebomb_key_buffer,_divebomb_pending_keys,_divebomb_lab,_divebomb_where
  -sEXPORTED_RUNTIME_METHODS=stringToUTF8,UTF8ToString
  # The page's script sets these of Module and no others: the glue reads no more.
  "-sINCOMING_MODULE_JS_API=[arguments,preRun,onRuntimeInitialized,onAbort,printErr,instantiateWasm]"
  "SHELL:--shell-file ${DIVEBOMB_WEB_DIR}/shell.html"
  # The wasm travels LZMA-packed; these unpack it and hand it to the glue.
  "SHELL:--pre-js ${DIVEBOMB_WEB_DIR}/lzma_decode.js" "SHELL:--pre-js ${DIVEBOMB_WEB_DIR}/packed_wasm.js")

# The page's script, page.js with the parts before it, joined in this order
# inside one function (cmake/page_script.cmake): Closure then renames and
# inlines across them as in one file (a function of its own for each part,
# with the names it shares passed in and handed back, costs 0.17 KB gzipped).
set(DIVEBOMB_PAGE_SCRIPT_PARTS "")
foreach(part page_state page_language page_lab page_canvas page_words page_end page_log page)
  list(APPEND DIVEBOMB_PAGE_SCRIPT_PARTS ${DIVEBOMB_WEB_DIR}/${part}.js)
endforeach()
set(DIVEBOMB_PAGE_SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/generated/page_script.js)
string(JOIN "|" page_script_parts ${DIVEBOMB_PAGE_SCRIPT_PARTS})
add_custom_command(OUTPUT ${DIVEBOMB_PAGE_SCRIPT}
  COMMAND ${CMAKE_COMMAND} "-DPARTS=${page_script_parts}" -DOUT=${DIVEBOMB_PAGE_SCRIPT}
    -P ${CMAKE_SOURCE_DIR}/cmake/page_script.cmake
  DEPENDS ${DIVEBOMB_PAGE_SCRIPT_PARTS} ${CMAKE_SOURCE_DIR}/cmake/page_script.cmake VERBATIM)
add_custom_target(divebomb_page_script DEPENDS ${DIVEBOMB_PAGE_SCRIPT})

# index.html: the page for a web server, one request (its script and the
# program inside, as divebomb.html). It fetches the page's language pack
# (lang-CODE.bin) before the program starts, and the lab panel's script
# (lab_panel.js, beside it) when the panel opens, and the flight sounds'
# (flight_hear.js) when their switch is first turned on; its language_pack.cpp
# stands in for the built-in catalogues and fonts. It is linked as
# index-parts.html with its .js and .wasm beside it, and made one file after
# the link (below). In both pages console_error_line.cpp stands in for pc's
# ErrorLine, as huge_angle.cpp for the C library's reduction of huge angles.
add_executable(divebomb_index ${DIVEBOMB_WEB_DIR}/main_web.cpp ${DIVEBOMB_WEB_DIR}/huge_angle.cpp ${DIVEBOMB_WEB_DIR}/console_error_line.cpp
  ${DIVEBOMB_WEB_DIR}/language_pack.cpp ${DIVEBOMB_PACK_IDS})
set_target_properties(divebomb_index PROPERTIES OUTPUT_NAME index-parts SUFFIX .html)
target_compile_definitions(divebomb_index PRIVATE DIVEBOMB_LANGUAGE_PACKS)
# The page's language, its table and the packs' list are the head's script
# (DIVEBOMB_INDEX_HEAD, below), which the Closure compiler is told of.
target_link_options(divebomb_index PRIVATE ${DIVEBOMB_WEB_LINK}
  "SHELL:--closure-args=--externs=${DIVEBOMB_WEB_DIR}/page_head_externs.js" "SHELL:--pre-js ${DIVEBOMB_WEB_DIR}/page_touch.js" "SHELL:--pre-js ${DIVEBOMB_PAGE_SCRIPT}" "SHELL:--pre-js ${DIVEBOMB_WEB_DIR}/page_keys.js" "SHELL:--pre-js ${DIVEBOMB_WEB_DIR}/speaker.js"
  "SHELL:--pre-js ${DIVEBOMB_WEB_DIR}/offline.js" "SHELL:--pre-js ${DIVEBOMB_WEB_DIR}/hear_switch.js")

# divebomb.html: one file, for a disk or a mail; browsers fetch no .wasm from
# disk. Every language is inside. It is linked as divebomb-parts.html with its
# .js and .wasm beside it, and made one file after the link (below).
add_executable(divebomb_single ${DIVEBOMB_WEB_DIR}/main_web.cpp ${DIVEBOMB_WEB_DIR}/huge_angle.cpp ${DIVEBOMB_WEB_DIR}/console_error_line.cpp)
set_target_properties(divebomb_single PROPERTIES OUTPUT_NAME divebomb-parts SUFFIX .html)
target_link_options(divebomb_single PRIVATE ${DIVEBOMB_WEB_LINK}
  "SHELL:--pre-js ${DIVEBOMB_PAGE_LANGUAGES}" "SHELL:--pre-js ${DIVEBOMB_WEB_DIR}/language_choice.js" "SHELL:--pre-js ${DIVEBOMB_PAGE_TEXTS}" "SHELL:--pre-js ${DIVEBOMB_WEB_DIR}/page_touch.js" "SHELL:--pre-js ${DIVEBOMB_PAGE_SCRIPT}" "SHELL:--pre-js ${DIVEBOMB_WEB_DIR}/page_keys.js" "SHELL:--pre-js ${DIVEBOMB_WEB_DIR}/speaker.js"
  "SHELL:--pre-js ${DIVEBOMB_WEB_DIR}/offline.js" "SHELL:--pre-js ${DIVEBOMB_WEB_DIR}/lab_panel.js" "SHELL:--pre-js ${DIVEBOMB_WEB_DIR}/key_help.js"
  "SHELL:--pre-js ${DIVEBOMB_WEB_DIR}/flight_hear.js" "SHELL:--pre-js ${DIVEBOMB_WEB_DIR}/hear_switch.js")

# After the link: wasm-opt's -Oz once more, over and over until it gains
# nothing (about 0.5 KB gzipped on emcc's one pass; with the control flow
# flattened and rebuilt first, 0.5 KB packed more), then the LZMA packing,
# which goes inside the page as base64.
find_program(DIVEBOMB_WASM_OPT wasm-opt REQUIRED)
find_program(DIVEBOMB_XZ xz REQUIRED)
set(DIVEBOMB_BIN $<TARGET_FILE_DIR:divebomb_index>)
# index.html's flight lab draws its overlay with code that a lesson with the
# lab closed never runs: before the optimizing, the functions that run only
# through DrawLabOverlay go into lab.wasm (lab.lzma.bin), which the page
# fetches when the lab panel opens (lab_code.js). The link keeps the function
# names for it (--profiling-funcs); the optimizing below drops them.
find_program(DIVEBOMB_WASM_SPLIT wasm-split REQUIRED)
find_program(DIVEBOMB_WASM_DIS wasm-dis REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
target_link_options(divebomb_index PRIVATE --profiling-funcs "SHELL:--pre-js ${DIVEBOMB_WEB_DIR}/lab_code.js")
set_property(TARGET divebomb_index APPEND PROPERTY LINK_DEPENDS ${DIVEBOMB_WEB_DIR}/lab_code.js
  ${CMAKE_SOURCE_DIR}/cmake/wasm_split.cmake ${CMAKE_SOURCE_DIR}/tools/wasm_only_through.py
  ${CMAKE_SOURCE_DIR}/tools/wasm_tag.py)
add_custom_command(TARGET divebomb_index POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DWASM_DIS=${DIVEBOMB_WASM_DIS} -DWASM_SPLIT=${DIVEBOMB_WASM_SPLIT}
    -DPYTHON=${Python3_EXECUTABLE} -DTOOL=${CMAKE_SOURCE_DIR}/tools/wasm_only_through.py
    -DIN=${DIVEBOMB_BIN}/index-parts.wasm -DSECONDARY=${DIVEBOMB_BIN}/lab.wasm -DENTRY=pc::DrawLabOverlay
    -P ${CMAKE_SOURCE_DIR}/cmake/wasm_split.cmake
  VERBATIM)
foreach(step opt pack)
  foreach(wasm index-parts lab divebomb-parts)
    set(t divebomb_index)
    set(features --enable-mutable-globals)
    if(wasm STREQUAL divebomb-parts)
      set(t divebomb_single)
      set(features "")
    endif()
    if(step STREQUAL opt)
      add_custom_command(TARGET ${t} POST_BUILD
        COMMAND ${DIVEBOMB_WASM_OPT} ${features} --flatten --rereloop -Oz -Oz --converge
          ${DIVEBOMB_BIN}/${wasm}.wasm -o ${DIVEBOMB_BIN}/${wasm}.wasm
        VERBATIM)
    else()
      add_custom_command(TARGET ${t} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DXZ=${DIVEBOMB_XZ} -DIN=${DIVEBOMB_BIN}/${wasm}.wasm
          -DOUT=${DIVEBOMB_BIN}/${wasm}.lzma.bin -DLC=3 -P ${CMAKE_SOURCE_DIR}/cmake/lzma_pack.cmake
        VERBATIM)
    endif()
  endforeach()
  # Between the two: the program and its lab code marked as one build's, so
  # that the page refuses a lab.lzma.bin of another (a server updated while a
  # pupil's page is the old one).
  if(step STREQUAL opt)
    add_custom_command(TARGET divebomb_index POST_BUILD
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/wasm_tag.py divebomb-lab
        ${DIVEBOMB_BIN}/lab.wasm ${DIVEBOMB_BIN}/index-parts.wasm
      VERBATIM)
  endif()
endforeach()

foreach(t divebomb_index divebomb_single)
  add_dependencies(${t} divebomb_page_script)
  # The shell's comments and indentation stay in the source (about 0.2 KB gzipped).
  add_custom_command(TARGET ${t} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DFILE=$<TARGET_FILE:${t}> -P ${CMAKE_SOURCE_DIR}/cmake/web_html_trim.cmake
    VERBATIM)
  set_property(TARGET ${t} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/web_html_trim.cmake)
  target_link_libraries(${t} PRIVATE divebomb_web_host divebomb_lesson)
  divebomb_builtin_files(${t} ${DIVEBOMB_WEB_DATA_FILES})
  set_property(TARGET ${t} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/single_file.cmake)
  set_property(TARGET ${t} APPEND PROPERTY LINK_DEPENDS
    ${DIVEBOMB_WEB_DIR}/shell.html ${DIVEBOMB_WEB_DIR}/page_touch.js ${DIVEBOMB_PAGE_SCRIPT} ${DIVEBOMB_WEB_DIR}/page_keys.js ${DIVEBOMB_WEB_DIR}/key_help.js ${DIVEBOMB_WEB_DIR}/speaker.js ${DIVEBOMB_WEB_DIR}/lab_panel.js
    ${DIVEBOMB_WEB_DIR}/offline.js ${DIVEBOMB_WEB_DIR}/hear_switch.js ${DIVEBOMB_WEB_DIR}/flight_hear.js
    ${DIVEBOMB_WEB_DIR}/lzma_decode.js ${DIVEBOMB_WEB_DIR}/packed_wasm.js
    ${DIVEBOMB_PAGE_TEXTS} ${DIVEBOMB_PAGE_PACKS} ${DIVEBOMB_PAGE_LANGUAGES} ${DIVEBOMB_WEB_DIR}/language_choice.js)
endforeach()
# Then the page is made one file, its script and packed program inside
# (cmake/single_file.cmake): index.html of index-parts.*, divebomb.html of
# divebomb-parts.*.
# index.html's head has a script of its own, run as the page starts to come:
# it chooses the page's language and begins its pack's fetch. The Closure
# compiler that emcc runs (installed from npm into scripts/closure) minifies it.
find_program(DIVEBOMB_CLOSURE google-closure-compiler HINTS ${CMAKE_SOURCE_DIR}/scripts/closure/node_modules/.bin
  REQUIRED)
set(DIVEBOMB_INDEX_HEAD ${DIVEBOMB_PAGE_LANGUAGES} ${DIVEBOMB_WEB_DIR}/language_choice.js ${DIVEBOMB_PAGE_PACKS}
  ${DIVEBOMB_WEB_DIR}/pack_fetch.js)
set_property(TARGET divebomb_index APPEND PROPERTY LINK_DEPENDS ${DIVEBOMB_INDEX_HEAD}
  ${DIVEBOMB_WEB_DIR}/page_head_externs.js)
foreach(t divebomb_index divebomb_single)
  get_target_property(name ${t} OUTPUT_NAME)
  set(head "")
  if(t STREQUAL divebomb_index)
    string(JOIN "|" head ${DIVEBOMB_INDEX_HEAD})
  endif()
  string(REPLACE "-parts" "" page ${name})
  add_custom_command(TARGET ${t} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DHTML=${DIVEBOMB_BIN}/${name}.html -DJS=${DIVEBOMB_BIN}/${name}.js
      -DPACKED=${DIVEBOMB_BIN}/${name}.lzma.bin "-DHEAD=${head}" -DCLOSURE=${DIVEBOMB_CLOSURE}
      -DOUT=${DIVEBOMB_BIN}/${page}.html
      -P ${CMAKE_SOURCE_DIR}/cmake/single_file.cmake
    VERBATIM)
endforeach()
include(cmake/web_teacher.cmake)
