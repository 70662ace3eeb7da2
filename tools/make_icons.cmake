# The application icon in the hicolor sizes, as SVG and as the window's own
# picture, drawn by tools/make_icons.cpp from the bombing run's sprites.
set(DIVEBOMB_APP_ID io.github.divebomb.divebomb CACHE STRING "Reverse-DNS name of the desktop entry, icon and metainfo")
add_executable(make_icons ${CMAKE_SOURCE_DIR}/tools/make_icons.cpp)
target_link_libraries(make_icons PRIVATE divebomb_core)

set(DIVEBOMB_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(DIVEBOMB_ICON_FILES ${DIVEBOMB_ICON_DIR}/window_icon_data.cpp
  ${DIVEBOMB_ICON_DIR}/icons/hicolor/scalable/apps/${DIVEBOMB_APP_ID}.svg
  ${DIVEBOMB_ICON_DIR}/web/icon-192.png ${DIVEBOMB_ICON_DIR}/web/icon-512.png)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND DIVEBOMB_ICON_FILES ${DIVEBOMB_ICON_DIR}/icons/hicolor/${size}x${size}/apps/${DIVEBOMB_APP_ID}.png)
endforeach()

add_custom_command(
  OUTPUT ${DIVEBOMB_ICON_FILES}
  COMMAND make_icons --name ${DIVEBOMB_APP_ID} ${DIVEBOMB_DATA_DIR} ${DIVEBOMB_ICON_DIR}
  DEPENDS make_icons ${DIVEBOMB_DATA_DIR}/airplane.and ${DIVEBOMB_DATA_DIR}/airplane.xor
          ${DIVEBOMB_DATA_DIR}/bomb.and ${DIVEBOMB_DATA_DIR}/bomb.xor
  COMMENT "Drawing the application icons")
add_custom_target(divebomb_icons DEPENDS ${DIVEBOMB_ICON_FILES})
add_dependencies(divebomb_icons divebomb_sprites)
add_dependencies(divebomb_assets divebomb_icons)
