# The lesson in a web page (emscripten): index.html with its .js, .wasm and
# .data beside it, and divebomb.html with the program and its data inside.
set(DIVEBOMB_WEB_DATA_FILES
  airplane.and airplane.xor bomb.and bomb.xor airplan2.and airplan2.xor youwon.pxe
  youlost.pxe airplan3.and airplan3.xor cloud.pxe target.pxe physics.pcx)

file(GLOB DIVEBOMB_WEB_HOST_SOURCES CONFIGURE_DEPENDS src/hosts/web/*.cpp)
list(FILTER DIVEBOMB_WEB_HOST_SOURCES EXCLUDE REGEX "main_web\\.cpp$")
add_library(divebomb_web_host STATIC ${DIVEBOMB_WEB_HOST_SOURCES})
target_link_libraries(divebomb_web_host PUBLIC divebomb_hosts_common)

# ProgramExit is a C++ exception, caught by the runner alone. JS-based
# exceptions work with Asyncify; catching only in the runner spares every other
# call the detour through JS that a landing pad costs (the program's end needs
# no destructors on the way out).
set(DIVEBOMB_WEB_CATCH "SHELL:-sEXCEPTION_CATCHING_ALLOWED=[_ZN2pc10RunProgramERNS_7MachineERKNSt3__28functionIFivEEE]")
foreach(lib divebomb_pc divebomb_lesson divebomb_hosts_common divebomb_web_host)
  target_compile_options(${lib} PRIVATE ${DIVEBOMB_WEB_CATCH})
endforeach()

set(DIVEBOMB_WEB_DIR ${CMAKE_SOURCE_DIR}/src/hosts/web)
set(DIVEBOMB_WEB_LINK
  ${DIVEBOMB_WEB_CATCH} -sMALLOC=emmalloc -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH
  -sENVIRONMENT=web -sMINIFY_HTML=0 -sEXPORTED_FUNCTIONS=_main,_divebomb_key,_divebomb_key_buffer,_divebomb_pending_keys,_divebomb_lab
  -sEXPORTED_RUNTIME_METHODS=stringToUTF8
  "SHELL:--shell-file ${DIVEBOMB_WEB_DIR}/shell.html" "SHELL:--pre-js ${DIVEBOMB_WEB_DIR}/page.js"
  "SHELL:--pre-js ${DIVEBOMB_WEB_DIR}/lab_panel.js")

set(preload "")
set(embed "")
set(data_paths "")
foreach(f ${DIVEBOMB_WEB_DATA_FILES})
  list(APPEND preload "SHELL:--preload-file ${DIVEBOMB_DATA_DIR}/${f}@/${f}")
  list(APPEND embed "SHELL:--embed-file ${DIVEBOMB_DATA_DIR}/${f}@/${f}")
  list(APPEND data_paths ${DIVEBOMB_DATA_DIR}/${f})
endforeach()

# index.html: the program beside the page, for a web server.
add_executable(divebomb_index ${DIVEBOMB_WEB_DIR}/main_web.cpp)
set_target_properties(divebomb_index PROPERTIES OUTPUT_NAME index SUFFIX .html)
target_link_options(divebomb_index PRIVATE ${DIVEBOMB_WEB_LINK} ${preload})

# divebomb.html: one file, for a disk or a mail; browsers fetch no .wasm from disk.
add_executable(divebomb_single ${DIVEBOMB_WEB_DIR}/main_web.cpp)
set_target_properties(divebomb_single PROPERTIES OUTPUT_NAME divebomb SUFFIX .html)
target_link_options(divebomb_single PRIVATE ${DIVEBOMB_WEB_LINK} -sSINGLE_FILE ${embed})

foreach(t divebomb_index divebomb_single)
  target_compile_options(${t} PRIVATE ${DIVEBOMB_WEB_CATCH})
  target_link_libraries(${t} PRIVATE divebomb_web_host divebomb_lesson)
  set_property(TARGET ${t} APPEND PROPERTY LINK_DEPENDS ${data_paths}
    ${DIVEBOMB_WEB_DIR}/shell.html ${DIVEBOMB_WEB_DIR}/page.js ${DIVEBOMB_WEB_DIR}/lab_panel.js)
endforeach()
