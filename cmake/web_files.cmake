# The web build's list of files that pupils load (src/hosts/web/web_files.txt):
# DIVEBOMB_WEB_FILES (the names, in order) and DIVEBOMB_WEB_FILE_KINDS (each
# one's kind), and the class kit's copy of it as a generated source.
set(DIVEBOMB_WEB_FILE_LIST ${CMAKE_SOURCE_DIR}/src/hosts/web/web_files.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${DIVEBOMB_WEB_FILE_LIST})
file(STRINGS ${DIVEBOMB_WEB_FILE_LIST} rows REGEX "^[^# ]")
set(DIVEBOMB_WEB_FILES "")
set(DIVEBOMB_WEB_FILE_KINDS "")
set(cpp_rows "")
foreach(row ${rows})
  if(NOT row MATCHES "^([A-Za-z0-9_.*-]+)[ ]+(page|cached|lazy|served)$")
    message(FATAL_ERROR "${DIVEBOMB_WEB_FILE_LIST}: not a name and a kind: ${row}")
  endif()
  list(APPEND DIVEBOMB_WEB_FILES ${CMAKE_MATCH_1})
  list(APPEND DIVEBOMB_WEB_FILE_KINDS ${CMAKE_MATCH_2})
  string(SUBSTRING ${CMAKE_MATCH_2} 0 1 first)
  string(SUBSTRING ${CMAKE_MATCH_2} 1 -1 rest)
  string(TOUPPER ${first} first)
  string(APPEND cpp_rows "    {\"${CMAKE_MATCH_1}\", WebFileKind::k${first}${rest}},\n")
endforeach()
list(LENGTH DIVEBOMB_WEB_FILES web_file_count)
set(DIVEBOMB_WEB_FILES_CPP ${CMAKE_BINARY_DIR}/generated/web_files.cpp)
file(CONFIGURE OUTPUT ${DIVEBOMB_WEB_FILES_CPP} CONTENT
"// The web build's list of files (src/hosts/web/web_files.txt), made by cmake/web_files.cmake.
#include \"classkit/web_build.h\"

namespace divebomb {

extern const WebFile kWebFiles[] = {
@cpp_rows@};
extern const size_t kWebFileCount = @web_file_count@;

}  // namespace divebomb
" @ONLY)
