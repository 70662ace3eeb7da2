# The Windows build (cmake/mingw-w64-x86_64.cmake): what differs from the
# Linux one before the targets are made. GoogleTest from Debian's own sources
# (libgtest-dev), built with the cross compiler (its targets GTest::gtest and
# GTest::gtest_main).
enable_language(C)
# localtime_r and the C99 printf of MinGW's own stdio.
add_compile_definitions(_POSIX_C_SOURCE=200809L __USE_MINGW_ANSI_STDIO=1 UNICODE _UNICODE)
# Every file, standard input and output included, opens in binary mode: the
# programs write the same bytes as on Linux (no CR before a line end).
find_file(DIVEBOMB_MINGW_BINMODE binmode.o PATHS /usr/${DIVEBOMB_MINGW}/lib NO_DEFAULT_PATH REQUIRED)
add_link_options(${DIVEBOMB_MINGW_BINMODE})
# Address space layout randomisation and no execution of data, for every program.
add_link_options(-Wl,--dynamicbase -Wl,--nxcompat -Wl,--high-entropy-va)

# Tests of what only POSIX has, not built for Windows: named pipes, fork and
# wait, RLIMIT_FSIZE, XDG's pictures folder, TZ's zones against strftime's %z
# (the zone's name on Windows), paths written with "/" as their separator,
# netpbm's programs run through the shell.
set(DIVEBOMB_POSIX_ONLY_TESTS variant_screens_test language_choice_test class_lesson_test
  headless_files_test file_writer_test bad_data_file_test sdl_host_keys_test iso_local_time_test
  data_folder_test netpbm_test
  # It runs the Linux executables through fork and wait.
  command_line_test
  # The class server is not part of the Windows build (cmake/classserver.cmake).
  class_http_test class_service_test
  # Nor is D-Bus: the session bus's probe is Linux's.
  sdl_session_bus_test)

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
