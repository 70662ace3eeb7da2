# The teacher's tool, divebomb-class: its library (the answer key's search,
# the worksheet, the log summary) and its executable. QR codes: libqrencode.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)

divebomb_room_sources(DIVEBOMB_CLASSKIT_SOURCES classkit)
list(FILTER DIVEBOMB_CLASSKIT_SOURCES EXCLUDE REGEX "class_main\\.cpp$")
divebomb_room_library(classkit ${DIVEBOMB_CLASSKIT_SOURCES})
target_link_libraries(divebomb_classkit PRIVATE PkgConfig::QRENCODE)

add_executable(divebomb-class src/classkit/class_main.cpp)
target_link_libraries(divebomb-class PRIVATE divebomb_classkit)
