# Tests of the real window program: the window under a virtual X server (two
# scripts: its drawing, and its own keys), and the speaker through SDL's disk
# audio driver (a test program that links SDL). All are built and run only
# with the window program.
if(TARGET divebomb)
  find_package(X11 QUIET)
  set(DIVEBOMB_X11_CLOSE "")
  if(X11_FOUND)
    add_executable(x11_close tests/x11_close.cpp)
    target_link_libraries(x11_close PRIVATE X11::X11)
    set(DIVEBOMB_X11_CLOSE $<TARGET_FILE:x11_close>)
  endif()
  add_test(NAME window_test
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window_test.sh
      $<TARGET_FILE:divebomb> $<TARGET_FILE:divebomb-headless> ${DIVEBOMB_X11_CLOSE})
  set_tests_properties(window_test PROPERTIES LABELS integration TIMEOUT 180)
  add_test(NAME window_keys_test
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window_keys_test.sh
      $<TARGET_FILE:divebomb> $<TARGET_FILE:divebomb-headless> ${DIVEBOMB_X11_CLOSE})
  set_tests_properties(window_keys_test PROPERTIES LABELS integration TIMEOUT 180)

  # The window opens with a session bus that never answers.
  add_test(NAME window_bus_test
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window_bus_test.sh $<TARGET_FILE:divebomb>)
  set_tests_properties(window_bus_test PROPERTIES LABELS integration TIMEOUT 120)

  add_executable(sdl_speaker_check tests/sdl_speaker_check.cpp)
  target_link_libraries(sdl_speaker_check PRIVATE divebomb_sdl_host divebomb_core GTest::gtest_main)
  gtest_discover_tests(sdl_speaker_check DISCOVERY_TIMEOUT 60 PROPERTIES LABELS integration)
endif()

# cmake --install into a staging folder; the installed programs and files.
add_test(NAME install_test
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install_test.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} ${DIVEBOMB_APP_ID})
# After web_test, whose web build it installs and serves.
set_tests_properties(install_test PROPERTIES LABELS integration TIMEOUT 120 DEPENDS web_test)

# The web page in Chromium: built with emscripten from this build's tools and
# compared with the headless runner. Fails, naming them, where emscripten,
# Chromium or the npm packages are missing.
add_test(NAME web_test
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/web_test.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
set_tests_properties(web_test PROPERTIES LABELS integration TIMEOUT 600 RUN_SERIAL TRUE)
# The page's LZMA decoder under node against xz (after web_test, whose build
# gives it the real program to unpack too).
add_test(NAME lzma_decode_test
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/lzma_decode_test.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
set_tests_properties(lzma_decode_test PROPERTIES TIMEOUT 120 DEPENDS web_test)

# The teacher's page's counted texts in every language, its script under node.
find_program(DIVEBOMB_NODE node)
if(DIVEBOMB_NODE)
  add_test(NAME teacher_plurals_test
    COMMAND ${DIVEBOMB_NODE} ${CMAKE_SOURCE_DIR}/tests/web/teacher_plurals_test.js ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
endif()

# The class server with three pupils' pages and the teacher's board in
# Chromium, on the web build that web_test made.
add_test(NAME class_server_web_test
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/class_server_test.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
set_tests_properties(class_server_web_test PROPERTIES LABELS integration TIMEOUT 300 DEPENDS web_test)
# The SCORM packages of that web build in a frame of a page with scorm-again's
# run-time, in Chromium.
add_test(NAME scorm_web_test
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/class_server_test.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR} scorm_test.js)
set_tests_properties(scorm_web_test PROPERTIES LABELS integration TIMEOUT 300 DEPENDS web_test)

# The teacher's tool's command line and its worksheet printed by Chromium.
add_test(NAME classkit_test COMMAND bash ${CMAKE_SOURCE_DIR}/tests/classkit_test.sh ${CMAKE_BINARY_DIR}/bin)
set_tests_properties(classkit_test PROPERTIES LABELS integration TIMEOUT 120)

# divebomb-class scorm: the packages' manifests, their hrefs and refused lines.
add_test(NAME scorm_package_test COMMAND bash ${CMAKE_SOURCE_DIR}/tests/scorm_package_test.sh ${CMAKE_BINARY_DIR}/bin)
set_tests_properties(scorm_package_test PROPERTIES LABELS integration TIMEOUT 60)

# The window's speech, heard by a stand-in for speech-dispatcher under Xvfb.
if(TARGET divebomb)
  add_test(NAME speech_test COMMAND bash ${CMAKE_SOURCE_DIR}/tests/speech_test.sh $<TARGET_FILE:divebomb>)
  set_tests_properties(speech_test PROPERTIES LABELS integration TIMEOUT 180)
  # Whether the desktop's screen reader is on, asked on a private session bus
  # of a stand-in for the AT-SPI bus launcher.
  add_test(NAME screen_reader_test
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/screen_reader_test.sh $<TARGET_FILE:divebomb>)
  set_tests_properties(screen_reader_test PROPERTIES LABELS integration TIMEOUT 180)
endif()

# A language added to a copy of the sources: its row, catalogue and code page.
add_test(NAME add_language_test COMMAND bash ${CMAKE_SOURCE_DIR}/tests/add_language_test.sh ${CMAKE_SOURCE_DIR})
set_tests_properties(add_language_test PROPERTIES LABELS integration TIMEOUT 900)
