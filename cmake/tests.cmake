# Every tests/*_test.cpp is one GoogleTest executable, registered with CTest.
find_package(GTest REQUIRED)
include(GoogleTest)
file(GLOB DIVEBOMB_TESTS CONFIGURE_DEPENDS tests/*_test.cpp)
# Tests of the window host's own code (tests/sdl_*_test.cpp, window_*_test.cpp)
# are built only with the window program.
foreach(src ${DIVEBOMB_TESTS})
  get_filename_component(name ${src} NAME_WE)
  set(window_test OFF)
  if(name MATCHES "^(sdl|window)_")
    set(window_test ON)
    if(NOT TARGET divebomb_sdl_host)
      continue()
    endif()
  endif()
  add_executable(${name} ${src} tests/test_support.cpp)
  target_link_libraries(${name} PRIVATE divebomb_core GTest::gtest_main)
  # Tests of the web host's own code (tests/web_*_test.cpp).
  if(name MATCHES "^web_")
    target_link_libraries(${name} PRIVATE divebomb_web_host)
  endif()
  if(window_test)
    target_link_libraries(${name} PRIVATE divebomb_sdl_host)
  endif()
  # The test of the glyphs reads the console fonts the build's fonts come from.
  if(name STREQUAL "glyphs_test")
    target_link_libraries(${name} PRIVATE divebomb_psf)
    target_compile_definitions(${name} PRIVATE DIVEBOMB_FONT_MANIFEST="${DIVEBOMB_FONT_MANIFEST}")
  endif()
  target_compile_definitions(${name} PRIVATE DIVEBOMB_DATA_DIR="${DIVEBOMB_DATA_DIR}"
    DIVEBOMB_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_dependencies(${name} divebomb_assets)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60)
endforeach()
# The stack's guard: an include that runs up the stack fails the build.
include(${CMAKE_SOURCE_DIR}/tests/layering/layering.cmake)
# Script tests (the real window under Xvfb, the speaker through SDL's disk
# audio driver, the netpbm peer) register themselves in tests/scripts.cmake.
if(EXISTS ${CMAKE_SOURCE_DIR}/tests/scripts.cmake)
  include(${CMAKE_SOURCE_DIR}/tests/scripts.cmake)
endif()
