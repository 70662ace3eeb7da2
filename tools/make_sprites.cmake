# The bombing run's artwork (planes, bomb, cloud, target, result pictures),
# drawn by tools/make_sprites.cpp with the project's graphics device.
add_executable(make_sprites ${CMAKE_SOURCE_DIR}/tools/make_sprites.cpp)
target_link_libraries(make_sprites PRIVATE divebomb_core)

set(DIVEBOMB_SPRITE_NAMES
  airplane.and airplane.xor bomb.and bomb.xor airplan2.and airplan2.xor
  youwon.pxe youlost.pxe airplan3.and airplan3.xor cloud.pxe target.pxe)
set(DIVEBOMB_SPRITE_FILES ${DIVEBOMB_SPRITE_NAMES})
list(TRANSFORM DIVEBOMB_SPRITE_FILES PREPEND ${DIVEBOMB_DATA_DIR}/)

add_custom_command(
  OUTPUT ${DIVEBOMB_SPRITE_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${DIVEBOMB_DATA_DIR}
  COMMAND make_sprites ${DIVEBOMB_DATA_DIR}
  DEPENDS make_sprites
  COMMENT "Drawing the bombing run's sprites and pictures")
add_custom_target(divebomb_sprites DEPENDS ${DIVEBOMB_SPRITE_FILES})
add_dependencies(divebomb_assets divebomb_sprites)
