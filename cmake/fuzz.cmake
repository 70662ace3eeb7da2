# libFuzzer targets (clang only): the core library is built with coverage
# instrumentation and the address and undefined-behaviour sanitizers.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "DIVEBOMB_FUZZ needs clang++ (configure with CXX=clang++)")
endif()
set(DIVEBOMB_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined
  -fno-omit-frame-pointer)
foreach(lib ${DIVEBOMB_LIBRARIES})
  target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link ${DIVEBOMB_FUZZ_SANITIZERS})
endforeach()
target_link_options(divebomb_core INTERFACE -fsanitize=address,undefined)

add_executable(pcx_fuzz ${CMAKE_SOURCE_DIR}/fuzz/pcx_fuzz.cpp)
target_compile_options(pcx_fuzz PRIVATE -fsanitize=fuzzer ${DIVEBOMB_FUZZ_SANITIZERS})
target_link_options(pcx_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_libraries(pcx_fuzz PRIVATE divebomb_core)
