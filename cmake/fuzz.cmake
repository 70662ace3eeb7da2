# libFuzzer targets (clang only): the core library is built with coverage
# instrumentation and the address and undefined-behaviour sanitizers.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "DIVEBOMB_FUZZ needs clang++ (configure with CXX=clang++)")
endif()
set(DIVEBOMB_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined
  -fno-omit-frame-pointer)
# Whatever links an instrumented library (the fuzz targets, and build tools
# such as the language packs' font maker) links the sanitizers' runtime too.
# Every compiled library of the program: each room's, the code pages' and the
# PNG writer's (interface targets and aliases carry no code of their own).
set(fuzz_libraries divebomb_code_pages divebomb_png)
foreach(entry ${DIVEBOMB_ROOMS})
  string(REPLACE ":" ";" fields "${entry}")
  list(GET fields 0 name)
  list(APPEND fuzz_libraries divebomb_${name})
endforeach()
foreach(lib ${fuzz_libraries})
  if(NOT TARGET ${lib})
    continue()
  endif()
  get_target_property(type ${lib} TYPE)
  get_target_property(aliased ${lib} ALIASED_TARGET)
  if(aliased OR NOT type STREQUAL "STATIC_LIBRARY")
    continue()
  endif()
  target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link ${DIVEBOMB_FUZZ_SANITIZERS})
  target_link_options(${lib} INTERFACE -fsanitize=address,undefined)
endforeach()
# The pixel loops of shapes, lines and text compare coordinates millions of
# times a run; tracing those comparisons would cost the whole-program target
# most of its speed and guides no input.
set_source_files_properties(
  ${CMAKE_SOURCE_DIR}/src/pc/graph_shapes.cpp ${CMAKE_SOURCE_DIR}/src/pc/graph_raster.cpp
  ${CMAKE_SOURCE_DIR}/src/pc/graph_text.cpp
  PROPERTIES COMPILE_OPTIONS -fno-sanitize-coverage=trace-cmp)

add_executable(pcx_fuzz ${CMAKE_SOURCE_DIR}/fuzz/pcx_fuzz.cpp)
target_compile_options(pcx_fuzz PRIVATE -fsanitize=fuzzer ${DIVEBOMB_FUZZ_SANITIZERS})
target_link_options(pcx_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_libraries(pcx_fuzz PRIVATE divebomb_core)

# The image blocks through the sprite loader, and the whole program under
# fuzzed key scripts (with the built artwork as its data folder).
foreach(target sprite_fuzz keys_fuzz)
  add_executable(${target} ${CMAKE_SOURCE_DIR}/fuzz/${target}.cpp)
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer ${DIVEBOMB_FUZZ_SANITIZERS})
  target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${target} PRIVATE divebomb_core)
endforeach()
target_link_libraries(keys_fuzz PRIVATE divebomb_lesson)
target_compile_definitions(keys_fuzz PRIVATE DIVEBOMB_DATA_DIR="${DIVEBOMB_DATA_DIR}")
add_dependencies(keys_fuzz divebomb_assets)
