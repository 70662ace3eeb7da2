# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (POSIX threads):
# the libraries from scripts/windows-libs.sh, the build's own tools and the
# tests run by Wine (scripts/wine-run).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(DIVEBOMB_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${DIVEBOMB_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DIVEBOMB_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${DIVEBOMB_MINGW}-windres)
# Where scripts/windows-libs.sh installed SDL2, libpng and zlib.
if(NOT DIVEBOMB_WINDOWS_PREFIX)
  if(DEFINED ENV{DIVEBOMB_WINDOWS_PREFIX})
    set(DIVEBOMB_WINDOWS_PREFIX $ENV{DIVEBOMB_WINDOWS_PREFIX})
  else()
    get_filename_component(DIVEBOMB_WINDOWS_PREFIX ${CMAKE_CURRENT_LIST_DIR}/../build-windows/libs/prefix ABSOLUTE)
  endif()
endif()
set(CMAKE_FIND_ROOT_PATH ${DIVEBOMB_WINDOWS_PREFIX} /usr/${DIVEBOMB_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Static libraries only, the compiler's runtime included: the programs need no
# DLL beside them.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
