# The explanation picture physics.pcx, drawn by tools/make_physics_pcx.cpp with
# the project's graphics device and written with the project's PCX writer.
add_executable(make_physics_pcx ${CMAKE_SOURCE_DIR}/tools/make_physics_pcx.cpp)
target_link_libraries(make_physics_pcx PRIVATE divebomb_core)

add_custom_command(
  OUTPUT ${DIVEBOMB_DATA_DIR}/physics.pcx
  COMMAND ${CMAKE_COMMAND} -E make_directory ${DIVEBOMB_DATA_DIR}
  COMMAND make_physics_pcx ${DIVEBOMB_DATA_DIR}/physics.pcx
  DEPENDS make_physics_pcx
  COMMENT "Drawing the explanation picture physics.pcx")
add_custom_target(divebomb_physics_pcx DEPENDS ${DIVEBOMB_DATA_DIR}/physics.pcx)
add_dependencies(divebomb_assets divebomb_physics_pcx)
