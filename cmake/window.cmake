# The real window: SDL2 video, keyboard and audio.
find_package(SDL2 REQUIRED)
divebomb_room_sources(DIVEBOMB_SDL_SOURCES hosts_sdl)
list(FILTER DIVEBOMB_SDL_SOURCES EXCLUDE REGEX "main_window\\.cpp$")
# What only Linux has (ALSA, speech-dispatcher, D-Bus) is left out on Windows,
# whose own file says so (src/hosts/sdl/desktop_windows.cpp).
if(WIN32)
  list(FILTER DIVEBOMB_SDL_SOURCES EXCLUDE REGEX "/(alsa_quiet|screen_reader|speechd_service|session_bus)\\.cpp$")
else()
  list(FILTER DIVEBOMB_SDL_SOURCES EXCLUDE REGEX "_windows\\.cpp$")
endif()
# The window's icon comes from the icon maker (tools/make_icons.cmake).
set(DIVEBOMB_WINDOW_ICON_SOURCE ${CMAKE_BINARY_DIR}/icons/window_icon_data.cpp)
set_source_files_properties(${DIVEBOMB_WINDOW_ICON_SOURCE} PROPERTIES GENERATED TRUE)
divebomb_room_library(hosts_sdl ${DIVEBOMB_SDL_SOURCES} ${DIVEBOMB_WINDOW_ICON_SOURCE})
add_library(divebomb_sdl_host ALIAS divebomb_hosts_sdl)
target_link_libraries(divebomb_hosts_sdl PUBLIC divebomb_png SDL2::SDL2 ${CMAKE_DL_LIBS})
if(NOT WIN32)
  # Speech (libspeechd) and the screen reader's switch (libdbus) are loaded at
  # run time: only their headers are needed here, and no package depends on them.
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SPEECHD REQUIRED speech-dispatcher)
  pkg_check_modules(DBUS REQUIRED dbus-1)
  target_include_directories(divebomb_hosts_sdl SYSTEM PRIVATE ${SPEECHD_INCLUDE_DIRS} ${DBUS_INCLUDE_DIRS})
endif()
find_package(Threads REQUIRED)
target_link_libraries(divebomb_hosts_sdl PUBLIC Threads::Threads)
add_executable(divebomb src/hosts/sdl/main_window.cpp)
target_link_libraries(divebomb PRIVATE divebomb_sdl_host divebomb_lesson)
target_compile_definitions(divebomb PRIVATE DIVEBOMB_VERSION="${PROJECT_VERSION}")
if(WIN32)
  # A window program (no console of its own), started through SDL's WinMain;
  # its icon resource comes from cmake/windows_package.cmake.
  target_link_libraries(divebomb PRIVATE SDL2::SDL2main)
  target_link_options(divebomb PRIVATE -mwindows)
endif()

# The window's presenting path as a benchmark: SDL's software renderer into
# memory, so it needs no display. (Not a *_bench.cpp: those link no SDL.)
find_package(benchmark QUIET)
if(benchmark_FOUND)
  add_executable(present_bench bench/sdl_present.cpp)
  target_link_libraries(present_bench PRIVATE divebomb_core SDL2::SDL2 benchmark::benchmark)
  target_compile_definitions(present_bench PRIVATE DIVEBOMB_DATA_DIR="${DIVEBOMB_DATA_DIR}")
endif()
