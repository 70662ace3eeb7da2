# cpack -G DEB: a Debian package of what cmake --install puts in place, its
# dependencies found by dpkg-shlibdeps from the programs' shared libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME divebomb)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${DIVEBOMB_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "kinematics lesson with a diving bomber")
# The lesson's languages by their own names, from the table of languages.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/lang/languages.tsv language_rows REGEX "^[^#]" ENCODING UTF-8)
set(language_names "")
foreach(row ${language_rows})
  string(REGEX REPLACE "^[^ \t]+[ \t]+[^ \t]+[ \t]+[^ \t]+[ \t]+[^ \t]+[ \t]+" "" name "${row}")
  string(STRIP "${name}" name)
  list(APPEND language_names "${name}")
endforeach()
list(LENGTH language_names language_count)
# Wrapped into lines of at most 72 bytes (a Cyrillic letter is two), since the
# description's lines must stay under 80 characters.
set(wrapped "")
set(line "")
foreach(name ${language_names})
  if(line STREQUAL "")
    set(next "${name}")
  else()
    set(next "${line}, ${name}")
  endif()
  string(LENGTH "${next}," bytes)
  if(bytes GREATER 72 AND NOT line STREQUAL "")
    string(APPEND wrapped "${line},\n")
    set(line "${name}")
  else()
    set(line "${next}")
  endif()
endforeach()
set(language_names "${wrapped}${line}")
set(CPACK_PACKAGE_DESCRIPTION "An interactive lesson for one school kinematics problem: a bomber dives at
45 degrees with 250 m/s and releases a bomb at 5000 m; the pupil types the
horizontal distance to the target, and an animated flight on a 640x480,
16-colour screen shows the hit or the miss, with a siren. A text menu leads
to the statement, help, a demonstration and a picture that explains the
physics. Its texts are in ${language_count} languages:
${language_names}.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${DIVEBOMB_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window loads libspeechd (speech) and libdbus (the screen reader's
# switch) at run time: recommended, not required.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "speech-dispatcher, libspeechd2, libdbus-1-3")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
