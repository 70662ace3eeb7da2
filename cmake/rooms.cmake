# The program's rooms, bottom of the stack first, and which rooms each one may
# include. Each room's headers are seen only through a folder of its own in the
# build tree (rooms/NAME/DIR -> src/DIR), so an include that runs up the stack
# finds no file and fails the build. Each room's library links the rooms below.
# Read by the main build and by the layering probe (tests/layering).
set(DIVEBOMB_ROOMS
  "pc:pc:"
  "lang:lang:pc"
  "state:state:lang"
  "textui:textui:state"
  "sim:sim:textui"
  "screens:screens:sim"
  "pictures:pictures:sim"
  "shell:shell:screens,pictures"
  "hosts_common:hosts/common:lang"
  "classkit:classkit:shell,hosts_common"
  "classserver:classserver:classkit"
  "hosts_headless:hosts/headless:classkit"
  "hosts_sdl:hosts/sdl:shell,hosts_common"
  "hosts_web:hosts/web:shell,hosts_common")

# divebomb_room_headers(SOURCE_DIR): for each room NAME an interface target
# divebomb_NAME_headers with the room's folder and those of the rooms below;
# DIVEBOMB_ROOM_BELOW_NAME lists the rooms it links.
function(divebomb_room_headers source_dir)
  foreach(entry ${DIVEBOMB_ROOMS})
    string(REPLACE ":" ";" fields "${entry}")
    list(GET fields 0 name)
    list(GET fields 1 dir)
    list(LENGTH fields n)
    set(below "")
    if(n GREATER 2)
      list(GET fields 2 below)
      string(REPLACE "," ";" below "${below}")
    endif()
    set(root ${CMAKE_BINARY_DIR}/rooms/${name})
    get_filename_component(parent ${root}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${dir})
      file(CREATE_LINK ${source_dir}/src/${dir} ${root}/${dir} SYMBOLIC)
    endif()
    add_library(divebomb_${name}_headers INTERFACE)
    target_include_directories(divebomb_${name}_headers INTERFACE ${root})
    foreach(b ${below})
      target_link_libraries(divebomb_${name}_headers INTERFACE divebomb_${b}_headers)
    endforeach()
    set(DIVEBOMB_ROOM_DIR_${name} ${dir} PARENT_SCOPE)
    set(DIVEBOMB_ROOM_BELOW_${name} ${below} PARENT_SCOPE)
  endforeach()
endfunction()

# divebomb_room_library(NAME SOURCES...): the room's static library, which sees
# its own headers and those below, and links the libraries of the rooms below.
function(divebomb_room_library name)
  add_library(divebomb_${name} STATIC ${ARGN})
  target_link_libraries(divebomb_${name} PUBLIC divebomb_${name}_headers)
  foreach(b ${DIVEBOMB_ROOM_BELOW_${name}})
    target_link_libraries(divebomb_${name} PUBLIC divebomb_${b})
  endforeach()
endfunction()

# divebomb_room_sources(VAR NAME): the room's .cpp files (a glob, so that new
# files join their room without a change here).
function(divebomb_room_sources var name)
  file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${DIVEBOMB_ROOM_DIR_${name}}/*.cpp)
  set(${var} ${found} PARENT_SCOPE)
endfunction()
