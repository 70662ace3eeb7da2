# The teacher's tool, divebomb-class: its library (the answer key's search,
# the worksheet, the log summary, the SCORM package) and its executable. QR
# codes: libqrencode, Debian's on Linux, its own sources on Windows. The SCORM
# package's zip: Debian's libzip; not in the Windows build (no libzip is built
# for it here), where its one file says so.
if(WIN32)
  include(cmake/vendored_qrencode.cmake)
  add_library(PkgConfig::QRENCODE ALIAS divebomb_qrencode)
  include(cmake/nlohmann_json.cmake)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
  pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
endif()

divebomb_room_sources(DIVEBOMB_CLASSKIT_SOURCES classkit)
list(FILTER DIVEBOMB_CLASSKIT_SOURCES EXCLUDE REGEX "class_main\\.cpp$")
if(WIN32)
  list(FILTER DIVEBOMB_CLASSKIT_SOURCES EXCLUDE REGEX "(scorm_command|scorm_adapter|zip_archive)\\.cpp$")
else()
  list(FILTER DIVEBOMB_CLASSKIT_SOURCES EXCLUDE REGEX "scorm_command_windows\\.cpp$")
endif()
divebomb_room_library(classkit ${DIVEBOMB_CLASSKIT_SOURCES} ${DIVEBOMB_WEB_FILES_CPP})
target_link_libraries(divebomb_classkit PRIVATE PkgConfig::QRENCODE)
if(WIN32)
  target_include_directories(divebomb_classkit SYSTEM PRIVATE ${json_dir})
  # The attempt record's reader.
  target_include_directories(divebomb_sim SYSTEM PRIVATE ${json_dir})
else()
  target_link_libraries(divebomb_classkit PRIVATE PkgConfig::LIBZIP)
  # The packages' adapter script, built into the tool.
  set(lms_js ${CMAKE_SOURCE_DIR}/src/hosts/web/lms_scorm.js)
  set(lms_cpp ${CMAKE_BINARY_DIR}/generated/lms_scorm_js.cpp)
  add_custom_command(OUTPUT ${lms_cpp}
    COMMAND ${CMAKE_COMMAND} -DIN=${lms_js} -DOUT=${lms_cpp} -P ${CMAKE_SOURCE_DIR}/cmake/embed_lms_adapter.cmake
    DEPENDS ${lms_js} ${CMAKE_SOURCE_DIR}/cmake/embed_lms_adapter.cmake VERBATIM)
  target_sources(divebomb_classkit PRIVATE ${lms_cpp})
endif()

add_executable(divebomb-class src/classkit/class_main.cpp)
target_link_libraries(divebomb-class PRIVATE divebomb_classkit)
target_compile_definitions(divebomb-class PRIVATE DIVEBOMB_VERSION="${PROJECT_VERSION}")
