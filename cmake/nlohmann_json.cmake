# nlohmann-json is header-only: for a cross build (the web page, Windows) its
# folder alone, not the system's headers, in json_dir.
find_path(DIVEBOMB_NLOHMANN_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(json_dir ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${json_dir})
file(CREATE_LINK ${DIVEBOMB_NLOHMANN_DIR}/nlohmann ${json_dir}/nlohmann SYMBOLIC)
