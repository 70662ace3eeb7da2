# The teacher's tool, divebomb-class: its library (the answer key's search,
# the worksheet, the log summary) and its executable. QR codes: libqrencode,
# Debian's on Linux, its own sources on Windows.
if(WIN32)
  include(cmake/vendored_qrencode.cmake)
  add_library(PkgConfig::QRENCODE ALIAS divebomb_qrencode)
  include(cmake/nlohmann_json.cmake)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
endif()

file(GLOB DIVEBOMB_CLASSKIT_SOURCES CONFIGURE_DEPENDS src/classkit/*.cpp)
list(FILTER DIVEBOMB_CLASSKIT_SOURCES EXCLUDE REGEX "class_main\\.cpp$")
add_library(divebomb_classkit STATIC ${DIVEBOMB_CLASSKIT_SOURCES})
target_link_libraries(divebomb_classkit PUBLIC divebomb_hosts_common divebomb_lesson
  PRIVATE PkgConfig::QRENCODE)
if(WIN32)
  target_include_directories(divebomb_classkit SYSTEM PRIVATE ${json_dir})
endif()

add_executable(divebomb-class src/classkit/class_main.cpp)
target_link_libraries(divebomb-class PRIVATE divebomb_classkit)
