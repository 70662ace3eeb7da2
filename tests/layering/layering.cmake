# The stack's guard, tried: each case builds the probe (tests/layering) in a
# folder of its own, with one include from a room. An include down the stack
# builds; one that runs up fails because the header is not there to be found.
set(DIVEBOMB_LAYERING_CASES
  # room          header                         builds
  "sim            hosts/common/blink.h           no"
  "sim            hosts/sdl/host_keys.h          no"
  "sim            shell/main_menu.h              no"
  "sim            screens/help_screen.h          no"
  "sim            state/globals.h                yes"
  "pc             lang/language.h                no"
  "pc             pc/machine.h                   yes"
  "lang           state/globals.h                no"
  "textui         sim/body.h                     no"
  "screens        pictures/title.h               no"
  "pictures       screens/help_screen.h          no"
  "shell          screens/help_screen.h          yes"
  "shell          hosts/common/blink.h           no"
  "hosts_common   shell/main_menu.h              no"
  "hosts_sdl      shell/main_menu.h              yes"
  "hosts_sdl      hosts/headless/key_script.h    no")
foreach(case ${DIVEBOMB_LAYERING_CASES})
  string(REGEX REPLACE " +" ";" fields "${case}")
  list(GET fields 0 room)
  list(GET fields 1 header)
  list(GET fields 2 builds)
  string(MAKE_C_IDENTIFIER "${room}_${header}" id)
  set(dir ${CMAKE_BINARY_DIR}/layering/${id})
  add_test(NAME layering_${id}
    COMMAND ${CMAKE_CTEST_COMMAND} --build-and-test ${CMAKE_SOURCE_DIR}/tests/layering ${dir}
      --build-generator ${CMAKE_GENERATOR} --build-noclean
      --build-options -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
        -DDIVEBOMB_SOURCE_DIR=${CMAKE_SOURCE_DIR} -DROOM=${room} -DHEADER=${header})
  if(builds STREQUAL "no")
    # The compiler's own words: the header is not found (any other failure fails the test).
    string(REPLACE "." "\\." pattern "${header}")
    set_tests_properties(layering_${id} PROPERTIES
      PASS_REGULAR_EXPRESSION "${pattern}(: No such file or directory|' file not found)")
  endif()
endforeach()

# The benchmarks stand on their own: nothing in bench/ names a file of tests/.
add_test(NAME bench_uses_nothing_of_tests
  COMMAND sh -c "! grep -rnI --exclude-dir=node_modules -e 'tests/' bench"
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
