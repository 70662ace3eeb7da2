# The fuzz targets' committed corpora replayed as tests in the ordinary build:
# each target's entry point linked with a plain main that feeds it every input.
# The sprite target reads its input through FuzzedDataProvider.h, which comes
# with clang's fuzzer runtime; it is copied into the build tree alone, so that
# the rest of clang's headers never shadow the compiler's own.
set(DIVEBOMB_FUZZED_DATA_PROVIDER "" CACHE FILEPATH
  "libFuzzer's FuzzedDataProvider.h, for replaying the sprite corpus (found when empty)")
if(NOT DIVEBOMB_FUZZED_DATA_PROVIDER)
  file(GLOB candidates /usr/lib/llvm-*/lib/clang/*/include/fuzzer/FuzzedDataProvider.h
    /usr/lib/clang/*/include/fuzzer/FuzzedDataProvider.h)
  if(candidates)
    list(GET candidates -1 DIVEBOMB_FUZZED_DATA_PROVIDER)
  endif()
endif()

set(DIVEBOMB_REPLAY_TARGETS pcx keys)
# The sprite target makes its folder with mkdtemp: POSIX only.
if(DIVEBOMB_FUZZED_DATA_PROVIDER AND NOT WIN32)
  set(DIVEBOMB_FUZZ_INCLUDE ${CMAKE_BINARY_DIR}/fuzz-include)
  configure_file(${DIVEBOMB_FUZZED_DATA_PROVIDER}
    ${DIVEBOMB_FUZZ_INCLUDE}/fuzzer/FuzzedDataProvider.h COPYONLY)
  list(APPEND DIVEBOMB_REPLAY_TARGETS sprite)
else()
  message(STATUS "FuzzedDataProvider.h not found (libclang-rt-dev): the sprite corpus is not replayed")
endif()

foreach(t ${DIVEBOMB_REPLAY_TARGETS})
  add_executable(${t}_replay fuzz/${t}_fuzz.cpp fuzz/replay_main.cpp)
  target_link_libraries(${t}_replay PRIVATE divebomb_core)
  if(t STREQUAL "sprite")
    target_include_directories(${t}_replay SYSTEM PRIVATE ${DIVEBOMB_FUZZ_INCLUDE})
  endif()
  add_test(NAME fuzz_corpus_${t} COMMAND ${t}_replay ${CMAKE_SOURCE_DIR}/fuzz/corpus/${t})
  # A hang on an input fails the test, as libFuzzer's own time limit would.
  set_tests_properties(fuzz_corpus_${t} PROPERTIES LABELS fuzz_corpus TIMEOUT 300)
endforeach()
target_link_libraries(keys_replay PRIVATE divebomb_lesson)
target_compile_definitions(keys_replay PRIVATE DIVEBOMB_DATA_DIR="${DIVEBOMB_DATA_DIR}")
add_dependencies(keys_replay divebomb_assets)
