# libqrencode from its own sources in third_party/qrencode, for the builds
# that have no Debian package of it to link: the web page and Windows.
enable_language(C)
file(GLOB DIVEBOMB_QRENCODE_SOURCES ${CMAKE_SOURCE_DIR}/third_party/qrencode/*.c)
add_library(divebomb_qrencode STATIC ${DIVEBOMB_QRENCODE_SOURCES})
target_include_directories(divebomb_qrencode SYSTEM PUBLIC ${CMAKE_SOURCE_DIR}/third_party/qrencode)
target_compile_definitions(divebomb_qrencode PRIVATE STATIC_IN_RELEASE=static
  MAJOR_VERSION=4 MINOR_VERSION=1 MICRO_VERSION=1 VERSION="4.1.1")
target_compile_options(divebomb_qrencode PRIVATE -w)
