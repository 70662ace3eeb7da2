# The Windows programs' icon resource, and what cmake --install puts in one
# folder for the portable zip and the installer (scripts/build-windows.sh):
# the programs with their data files beside them, the licence and the
# third-party notices.
enable_language(RC)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(DIVEBOMB_ICO ${CMAKE_BINARY_DIR}/icons/divebomb.ico)
set(ico_pngs "")
foreach(size 16 24 32 48 64 128 256)
  list(APPEND ico_pngs ${DIVEBOMB_ICON_DIR}/icons/hicolor/${size}x${size}/apps/${DIVEBOMB_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${DIVEBOMB_ICO}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/make_ico.py ${DIVEBOMB_ICO} ${ico_pngs}
  DEPENDS ${ico_pngs} ${CMAKE_SOURCE_DIR}/tools/make_ico.py
  COMMENT "Packing the Windows icon")
add_custom_target(divebomb_ico DEPENDS ${DIVEBOMB_ICO})
add_dependencies(divebomb_ico divebomb_icons)
set(DIVEBOMB_RC ${CMAKE_BINARY_DIR}/packaging/divebomb.rc)
file(WRITE ${DIVEBOMB_RC} "1 ICON \"${DIVEBOMB_ICO}\"\n")
if(TARGET divebomb)
  target_sources(divebomb PRIVATE ${DIVEBOMB_RC})
  set_source_files_properties(${DIVEBOMB_RC} PROPERTIES OBJECT_DEPENDS ${DIVEBOMB_ICO})
  add_dependencies(divebomb divebomb_ico)
endif()

# The data files are found in the programs' own folder.
target_compile_definitions(divebomb_hosts_common PRIVATE DIVEBOMB_INSTALLED_DATA_RELATIVE=".")

# The third-party notices: every library and runtime linked into the
# programs, and the fonts' source, each with its licence as its sources carry it.
set(DIVEBOMB_NOTICES ${CMAKE_BINARY_DIR}/packaging/THIRD-PARTY-NOTICES.txt)
set(licenses ${DIVEBOMB_WINDOWS_PREFIX}/share/licenses)
set(notices
  "SDL2 2.26.5 (Debian source package libsdl2 2.26.5+dfsg-1), zlib licence:${licenses}/SDL2.txt"
  "libpng 1.6.39 (Debian source package libpng1.6 1.6.39-2+deb12u6):${licenses}/libpng.txt"
  "zlib 1.2.13 (Debian source package zlib 1:1.2.13.dfsg-1+deb12u1):${licenses}/zlib.txt"
  "libqrencode 4.1.1, LGPL 2.1 or later, its sources are in the project's third_party/qrencode:${CMAKE_SOURCE_DIR}/third_party/qrencode/COPYING"
  "nlohmann-json (Debian nlohmann-json3-dev):/usr/share/doc/nlohmann-json3-dev/copyright"
  "The GCC runtime libraries (libgcc, libstdc++: GPL 3 with the GCC Runtime Library Exception), Debian gcc-mingw-w64:/usr/share/doc/gcc-mingw-w64-base/copyright"
  "The MinGW-w64 runtime and winpthreads, Debian mingw-w64:/usr/share/doc/mingw-w64-common/copyright"
  "The code page 866 and 850 fonts, from Debian console-data:/usr/share/doc/console-data/copyright")
string(CONCAT text "divebomb for Windows carries these programs and data of others, linked into\n"
  "divebomb.exe, divebomb-headless.exe and divebomb-class.exe. Each licence follows.\n")
foreach(n ${notices})
  string(FIND "${n}" ":/" colon REVERSE)
  string(SUBSTRING "${n}" 0 ${colon} title)
  math(EXPR from "${colon} + 1")
  string(SUBSTRING "${n}" ${from} -1 file)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "The third-party notice ${file} is missing (scripts/windows-libs.sh)")
  endif()
  file(READ ${file} body)
  string(APPEND text "\n==============================================================================\n"
    "${title}\n==============================================================================\n\n${body}")
endforeach()
# Windows' line ends, for Notepad.
file(CONFIGURE OUTPUT ${DIVEBOMB_NOTICES} CONTENT "${text}" @ONLY NEWLINE_STYLE CRLF)
foreach(t divebomb divebomb-headless divebomb-class)
  if(TARGET ${t})
    install(TARGETS ${t} RUNTIME DESTINATION .)
  endif()
endforeach()
install(FILES ${DIVEBOMB_SPRITE_FILES} ${DIVEBOMB_DATA_DIR}/physics.pcx DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${DIVEBOMB_NOTICES} DESTINATION .)
