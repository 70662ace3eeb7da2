# The teacher's tool, divebomb-class: its library (the answer key's search,
# the worksheet, the log summary) and its executable. QR codes: libqrencode.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)

file(GLOB DIVEBOMB_CLASSKIT_SOURCES CONFIGURE_DEPENDS src/classkit/*.cpp)
list(FILTER DIVEBOMB_CLASSKIT_SOURCES EXCLUDE REGEX "class_main\\.cpp$")
add_library(divebomb_classkit STATIC ${DIVEBOMB_CLASSKIT_SOURCES})
target_link_libraries(divebomb_classkit PUBLIC divebomb_hosts_common divebomb_lesson
  PRIVATE PkgConfig::QRENCODE)

add_executable(divebomb-class src/classkit/class_main.cpp)
target_link_libraries(divebomb-class PRIVATE divebomb_classkit)
target_compile_definitions(divebomb-class PRIVATE DIVEBOMB_VERSION="${PROJECT_VERSION}")
