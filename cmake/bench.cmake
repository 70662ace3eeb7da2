# Google Benchmark programs: bench/*_bench.cpp, one executable each.
find_package(benchmark QUIET)
if(benchmark_FOUND)
  file(GLOB DIVEBOMB_BENCHES CONFIGURE_DEPENDS bench/*_bench.cpp)
  foreach(src ${DIVEBOMB_BENCHES})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE divebomb_core benchmark::benchmark)
    target_compile_definitions(${name} PRIVATE DIVEBOMB_DATA_DIR="${DIVEBOMB_DATA_DIR}")
    add_dependencies(${name} divebomb_assets)
  endforeach()
endif()

# The class server's load bench: a plain program (it starts the real server,
# which the Windows build has not).
if(NOT WIN32)
  add_executable(class_server_load bench/class_server_load.cpp)
  target_link_libraries(class_server_load PRIVATE divebomb_core)
endif()
