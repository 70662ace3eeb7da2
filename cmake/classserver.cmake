# The class server, divebomb-class serve: HTTP with cpp-httplib, the lesson's
# store in SQLite, its own pages built into the program. OpenSSL's libcrypto
# (which cpp-httplib needs anyway) hashes the inline scripts for the policy.
if(WIN32)
  # Not in the Windows build: cpp-httplib, SQLite and OpenSSL are not built for
  # it here. Its one file says so when the teacher asks for the server.
  divebomb_room_library(classserver ${CMAKE_SOURCE_DIR}/src/classserver/serve_command_windows.cpp)
  target_link_libraries(divebomb-class PRIVATE divebomb_classserver)
  return()
endif()
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(LIBCRYPTO REQUIRED IMPORTED_TARGET libcrypto)

set(pages_dir ${CMAKE_SOURCE_DIR}/src/classserver/web)
set(pages join.html join.js pupil.js board.html board.js class.css class_lang.js)
list(TRANSFORM pages PREPEND ${pages_dir}/)
# Their texts in every language, from the catalogues (cmake/catalogs.cmake).
set(class_texts ${CMAKE_BINARY_DIR}/generated/class_texts.js)
add_custom_command(OUTPUT ${class_texts}
  COMMAND mogen --js ${class_texts} ${pages_dir}/class_lang.js ${mo_args}
  DEPENDS mogen ${mo_files} ${pages_dir}/class_lang.js
  COMMENT "Generating the class server's texts")
list(APPEND pages ${class_texts})
string(JOIN "|" joined ${pages})
set(pages_cpp ${CMAKE_BINARY_DIR}/generated/class_pages.cpp)
add_custom_command(OUTPUT ${pages_cpp}
  COMMAND ${CMAKE_COMMAND} -DOUT=${pages_cpp} "-DFILES=${joined}" -P ${CMAKE_SOURCE_DIR}/cmake/embed_class_pages.cmake
  DEPENDS ${pages} ${CMAKE_SOURCE_DIR}/cmake/embed_class_pages.cmake VERBATIM)

divebomb_room_sources(DIVEBOMB_CLASSSERVER_SOURCES classserver)
list(FILTER DIVEBOMB_CLASSSERVER_SOURCES EXCLUDE REGEX "_windows\\.cpp$")
divebomb_room_library(classserver ${DIVEBOMB_CLASSSERVER_SOURCES} ${pages_cpp})
target_link_libraries(divebomb_classserver PRIVATE PkgConfig::HTTPLIB PkgConfig::SQLITE3 PkgConfig::LIBCRYPTO)
# The tests and the bench talk to the server through cpp-httplib's client too.
target_compile_options(divebomb_classserver INTERFACE ${HTTPLIB_CFLAGS})
target_link_libraries(divebomb_classserver INTERFACE ${HTTPLIB_LINK_LIBRARIES})
target_link_libraries(divebomb-class PRIVATE divebomb_classserver)
